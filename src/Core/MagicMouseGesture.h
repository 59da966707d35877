#pragma once

#include "Core/MagicMouseGestureType.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A gesture as a trigger describes it: kind, modifier flags, and an optional
// inclusive range of magnitudes (in the recognising monitor's unit).
struct MagicMouseGesture {
    MagicMouseGestureType gestureType = MagicMouseGestureType::swipeLeft;
    std::uint64_t modifiers = 0;
    std::optional<double> magnitudeMin;
    std::optional<double> magnitudeMax;

    bool matches(double magnitude) const;

    void write(json::Writer& writer) const;
    static MagicMouseGesture fromJson(const json::Reader& reader);

    friend bool operator==(const MagicMouseGesture&, const MagicMouseGesture&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::MagicMouseGesture> {
    std::size_t operator()(const vantrel::MagicMouseGesture& value) const noexcept;
};
