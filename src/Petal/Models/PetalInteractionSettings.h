#pragma once

#include "Core/PetalPresentationMode.h"

#include <cstdint>
#include <functional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// How scrolling through a leaf's entries behaves, and the Petal's own default
// presentation mode. A value built with no arguments is the default.
struct PetalInteractionSettings {
    bool wrapEntries = true;            // past the last entry continues at the first
    double scrollDeltaThreshold = 18;   // accumulated vertical scroll delta per step
    std::int64_t scrollMinIntervalMs = 80;  // least time between two steps
    PetalPresentationMode defaultMode = PetalPresentationMode::adaptive;

    static const PetalInteractionSettings& defaults();

    // JSON: all four keys written; on reading each absent or null key takes
    // its default, and present values are kept without range checks.
    void write(json::Writer& writer) const;
    static PetalInteractionSettings fromJson(const json::Reader& reader);

    friend bool operator==(const PetalInteractionSettings&, const PetalInteractionSettings&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalInteractionSettings> {
    std::size_t operator()(const vantrel::PetalInteractionSettings& value) const noexcept;
};
