#pragma once

#include "Core/Json/JsonWriter.h"

#include <string_view>
#include <variant>

namespace vantrel {

// Writes a tagged variant as {"type": name, name: payload}: the form of node
// kinds and trigger descriptors.
template <class Variant>
void writeTagged(json::Writer& writer, std::string_view name, const Variant& variant)
{
    writer.beginObject();
    writer.member("type", name);
    writer.key(name);
    std::visit([&writer](const auto& payload) { payload.write(writer); }, variant);
    writer.endObject();
}

}  // namespace vantrel
