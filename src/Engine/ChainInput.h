#pragma once

#include "Core/GraphIdentifiers.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

// What a fired trigger hands along its chain.
struct ChainInput {
    std::uint8_t value = 0;             // a MIDI value; 0 for keys, buttons, gestures
    std::optional<double> magnitude;    // a gesture's size; none for other input
    // The trigger nodes whose firing led here; MIDI the chain sends to our own
    // destination must not fire them again when it comes back.
    std::vector<NodeID> cause;
};

}  // namespace vantrel
