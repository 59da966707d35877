#pragma once

#include "Core/GraphIdentifiers.h"
#include "Core/MidiDescriptor.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// One incoming MIDI channel message: what it is, and its value (velocity,
// controller value, pitch-bend high byte; 0 for a program change).
struct MidiMessage {
    MidiDescriptor descriptor;
    std::uint8_t value = 0;
    // For our own output coming back: the trigger nodes whose chains sent it,
    // which it must not fire again. Empty for every other message.
    std::vector<NodeID> echoOf;

    std::uint8_t velocity() const { return value; }
};

}  // namespace vantrel
