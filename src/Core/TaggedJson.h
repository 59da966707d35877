#pragma once

#include "Core/Json/JsonWriter.h"

#include <string_view>
#include <variant>

namespace vantrel {

// The payload a tagged variant holds, written as a value of its own.
template <class Variant>
struct TaggedPayload {
    const Variant* variant;
    void write(json::Writer& writer) const
    {
        std::visit([&writer](const auto& payload) { payload.write(writer); }, *variant);
    }
};

// Writes a tagged variant as {"type": name, name: payload}: the form of node
// kinds and trigger descriptors.
template <class Variant>
void writeTagged(json::Writer& writer, std::string_view name, const Variant& variant)
{
    writer.beginObject();
    writer.member("type", name);
    writer.member(name, TaggedPayload<Variant>{&variant});
    writer.endObject();
}

}  // namespace vantrel
