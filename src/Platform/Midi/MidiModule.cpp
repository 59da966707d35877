#include "Platform/Midi/MidiModule.h"

#include "Platform/Midi/RtMidiInputSystem.h"
#include "Platform/Midi/RtMidiOutputSystem.h"

extern "C" const vantrel::MidiModule* vantrel_midi_module()
{
    using namespace vantrel;
    static const MidiModule module{
        []() -> std::unique_ptr<MidiOutputSystem> { return std::make_unique<RtMidiOutputSystem>(); },
        []() -> std::unique_ptr<MidiInputSystem> { return std::make_unique<RtMidiInputSystem>(); },
    };
    return &module;
}
