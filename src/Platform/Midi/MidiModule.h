#pragma once

#include <memory>

namespace vantrel {

class MidiInputSystem;
class MidiOutputSystem;

// The MIDI backends on RtMidi as the module vantrel-midi.so makes them. The
// program loads the module when it first uses MIDI.
struct MidiModule {
    static constexpr const char* fileName = "vantrel-midi.so";
    static constexpr const char* entryPoint = "vantrel_midi_module";

    std::unique_ptr<MidiOutputSystem> (*makeOutput)();
    std::unique_ptr<MidiInputSystem> (*makeInput)();
};

}  // namespace vantrel

extern "C" const vantrel::MidiModule* vantrel_midi_module();
