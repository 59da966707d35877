#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalTarget.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// One choice of a leaf: a named item with a symbol and the target it runs.
// The entry's flow graph, if it has one, is stored under its `id`.
struct PetalEntry {
    Uuid id = Uuid::random();
    std::string name;
    std::optional<std::string> subtitle;
    std::optional<std::string> symbolName;
    PetalTarget target;
    bool enabled = true;  // a collection skips disabled entries

    // JSON: "subtitle" and "symbolName" are written only when present and
    // may be absent or null; every other key is required.
    void write(json::Writer& writer) const;
    static PetalEntry fromJson(const json::Reader& reader);

    friend bool operator==(const PetalEntry&, const PetalEntry&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalEntry> {
    std::size_t operator()(const vantrel::PetalEntry& value) const noexcept;
};
