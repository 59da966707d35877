#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalEntrySelectionStyle.h"
#include "Petal/Models/PetalModule.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// One leaf of a Petal's ring: what it shows, where it sits in the ring order
// and what it holds.
struct PetalLeaf {
    Uuid id = Uuid::random();
    std::string label;
    std::optional<std::string> symbolName;
    std::int64_t order = 0;  // the ring shows enabled leaves sorted by it
    PetalModule module;
    bool enabled = true;
    PetalEntrySelectionStyle entrySelectionStyle = PetalEntrySelectionStyle::scroll;
    // The leaf's own bearing, used when the appearance places leaves by
    // custom bearings; a leaf without one takes its even position.
    std::optional<double> bearingDegrees;

    // JSON: "symbolName" and "bearingDegrees" are written only when present.
    // A leaf file may leave out any key: an absent or null key reads as its
    // default (a fresh random id, the label "Leaf", order 0, the empty
    // module, enabled, scroll selection).
    void write(json::Writer& writer) const;
    static PetalLeaf fromJson(const json::Reader& reader);

    friend bool operator==(const PetalLeaf&, const PetalLeaf&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalLeaf> {
    std::size_t operator()(const vantrel::PetalLeaf& value) const noexcept;
};
