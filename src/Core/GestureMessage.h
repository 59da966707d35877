#pragma once

#include "Core/MagicMouseGesture.h"

#include <cstdint>

namespace vantrel {

// One recognised gesture and its size in the recognising monitor's unit.
struct GestureMessage {
    MagicMouseGesture gesture;
    double magnitude = 0;

    // The magnitude as a 7-bit value: magnitude / 1400 * 127, within 0-127,
    // truncated; negative, infinite and NaN magnitudes are mapped too.
    std::uint8_t velocity() const;
};

}  // namespace vantrel
