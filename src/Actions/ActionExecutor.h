#pragma once

#include "Actions/ActionExecutionError.h"
#include "Core/OutputType.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

// Performs one action through its sender and reports how it went. Main
// thread only; blocks for the senders' pauses. A Petal is only requested
// here: the runtime receives the request on a later turn of the event loop.
class ActionExecutor {
public:
    static constexpr std::uint8_t defaultMidiValue = 64;
    static constexpr std::uint8_t defaultNoteOffVelocity = 0;

    // `midiDestinations`: the endpoints a MIDI action goes to, empty for all.
    // `value`: the input's value, used by the scroll and rotate actions.
    // `magnitude`: the gesture's size, used by control changes and note-ons
    // that store no value of their own.
    static std::optional<ActionExecutionError> execute(const OutputType& output,
                                                       const std::vector<std::uint32_t>& midiDestinations,
                                                       std::uint8_t value, std::optional<double> magnitude);

    // The data byte a control change or note-on sends for a gesture magnitude:
    // magnitude / 1400 * 127, truncated, within 0-127 (NaN gives 0).
    static std::uint8_t midiValue(double magnitude);
};

}  // namespace vantrel
