#pragma once

#include <rtmidi/RtMidi.h>

#include <cstdint>
#include <string>

namespace vantrel {

// Port names as RtMidi reports them, and the stable part that ids hash.
// ALSA appends the run-time address ("Synth:Synth MIDI 1 128:0"); JACK names
// are "client:port" already.
class MidiPortName {
public:
    // The name without ALSA's trailing "client:port" numbers.
    static std::string stable(const std::string& reported);
    // The port's own part, after the client name.
    static std::string portPart(const std::string& reported);
    static std::uint32_t endpointId(const std::string& reported);
};

}  // namespace vantrel
