#include "Platform/Midi/MidiApiSelector.h"

#include "Platform/Midi/JackHelperClient.h"

#include <alsa/asoundlib.h>
#include <jack/jack.h>

namespace vantrel {

std::optional<RtMidi::Api> MidiApiSelector::preferredApi()
{
    static const std::optional<RtMidi::Api> api = []() -> std::optional<RtMidi::Api> {
        if (alsaAvailable()) return RtMidi::LINUX_ALSA;
        if (jackServerRunning()) return RtMidi::UNIX_JACK;
        return std::nullopt;
    }();
    return api;
}

namespace {
// A missing sequencer is an expected answer here, not an error to print.
void quietAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

bool MidiApiSelector::alsaAvailable()
{
    snd_lib_error_set_handler(&quietAlsaError);
    snd_seq_t* sequencer = nullptr;
    const bool opened = snd_seq_open(&sequencer, "default", SND_SEQ_OPEN_DUPLEX, SND_SEQ_NONBLOCK) >= 0;
    snd_lib_error_set_handler(nullptr);
    if (opened) snd_seq_close(sequencer);
    return opened;
}

bool MidiApiSelector::jackServerRunning()
{
    jack_client_t* client = openJackHelperClient("VantrelProbe");
    if (!client) return false;
    jack_client_close(client);
    return true;
}

}  // namespace vantrel
