#pragma once

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <map>
#include <string>
#include <vector>

namespace vantrel {

// The JSON form every automation answer takes: pretty-printed, keys sorted,
// the slash written as is, absent optional members left out.
namespace AutomationJson {

inline constexpr json::WriteOptions writeOptions{.pretty = true, .sortKeys = true};

// The text of a report, a graph or any other value that writes itself.
template <class T>
std::string encode(const T& value)
{
    return json::writeDocument(value, writeOptions);
}

// The elements of a JSON array, each read by `T::fromJson`.
template <class T>
std::vector<T> readList(const json::Reader& reader)
{
    const auto elements = reader.elements();
    std::vector<T> out;
    out.reserve(elements.size());
    for (const auto& element : elements) out.push_back(T::fromJson(element));
    return out;
}

// A reference table ("references" of the patch results): alias to
// identifier string, as one plain JSON object.
using ReferenceTable = std::map<std::string, std::string>;
void writeReferences(json::Writer& writer, const ReferenceTable& references);
ReferenceTable readReferences(const json::Reader& reader);

}  // namespace AutomationJson

}  // namespace vantrel
