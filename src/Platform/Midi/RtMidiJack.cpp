#include "Platform/Midi/RtMidiJack.h"

#include <jack/jack.h>

namespace vantrel {

namespace {

// RtMidi keeps its backend and the backend's data protected; a pointer to
// member taken through a derived class reads them without changing RtMidi.
struct RtMidiBackend : RtMidi {
    static MidiApi* of(RtMidi& midi) { return midi.*(&RtMidiBackend::rtapi_); }
};
struct BackendData : MidiApi {
    static void* of(MidiApi& api) { return api.*(&BackendData::apiData_); }
};

// The JACK backend's data starts with its client in every RtMidi release.
template <class Midi>
jack_client_t* jackClientOf(Midi& midi)
{
    if (midi.getCurrentApi() != RtMidi::UNIX_JACK) return nullptr;
    MidiApi* backend = RtMidiBackend::of(midi);
    if (!backend) return nullptr;
    auto* data = static_cast<jack_client_t**>(BackendData::of(*backend));
    return data ? *data : nullptr;
}

}  // namespace

void deactivateBeforeClosing(RtMidiIn& input)
{
    if (jack_client_t* client = jackClientOf(input)) jack_deactivate(client);
}

void deactivateBeforeClosing(RtMidiOut& output)
{
    if (jack_client_t* client = jackClientOf(output)) jack_deactivate(client);
}

}  // namespace vantrel
