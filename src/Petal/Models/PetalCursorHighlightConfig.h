#pragma once

#include "Petal/Models/PetalColorRGB.h"

#include <cstdint>
#include <functional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// Settings of the highlight ring drawn around the mouse cursor. Lengths in
// points, times in seconds. A value built with no arguments is the default.
struct PetalCursorHighlightConfig {
    double diameter = 72;
    double lineWidth = 3;
    double durationSeconds = 1.25;  // only when the ring goes away by itself
    std::int64_t pulseCount = 2;
    PetalColorRGB color{0.25, 0.75, 1.0, 0.95};
    bool followCursor = true;
    bool staysUntilToggledOff = false;
    bool animateOnClick = false;

    static const PetalCursorHighlightConfig& defaults();

    // JSON: every key is written; on reading every key is optional and an
    // absent or null one takes its default. Values are kept as read.
    void write(json::Writer& writer) const;
    static PetalCursorHighlightConfig fromJson(const json::Reader& reader);

    friend bool operator==(const PetalCursorHighlightConfig&, const PetalCursorHighlightConfig&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalCursorHighlightConfig> {
    std::size_t operator()(const vantrel::PetalCursorHighlightConfig& value) const noexcept;
};
