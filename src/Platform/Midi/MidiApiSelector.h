#pragma once

#include <rtmidi/RtMidi.h>

#include <optional>

namespace vantrel {

// Which MIDI system to open: the ALSA sequencer on desktops, JACK where the
// sequencer cannot be opened (no /dev/snd/seq, as in containers and on CI).
// RtMidi's own choice throws when ALSA fails instead of trying JACK.
class MidiApiSelector {
public:
    // Decided once per process; none when neither can be opened.
    static std::optional<RtMidi::Api> preferredApi();

private:
    static bool alsaAvailable();
    static bool jackServerRunning();

};

}  // namespace vantrel
