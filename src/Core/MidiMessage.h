#pragma once

#include "Core/MidiDescriptor.h"

#include <cstdint>

namespace vantrel {

// One incoming MIDI channel message: what it is, and its value (velocity,
// controller value, pitch-bend high byte; 0 for a program change).
struct MidiMessage {
    MidiDescriptor descriptor;
    std::uint8_t value = 0;

    std::uint8_t velocity() const { return value; }
};

}  // namespace vantrel
