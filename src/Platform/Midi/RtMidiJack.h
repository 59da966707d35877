#pragma once

#include <rtmidi/RtMidi.h>

namespace vantrel {

// Takes an RtMidi input's JACK client out of the server's graph before the
// input is destroyed; does nothing on other MIDI systems.
//
// libjack has each active client's own thread walk the client's ports when
// the server asks it to recompute latencies, after every graph change, and
// nothing guards that walk against a port of the client closing meanwhile:
// a closing port (a graph change itself) could crash the process. An
// inactive client takes no part, and the server answers the deactivation
// only once the client has answered what it was asked before. RtMidi never
// deactivates its clients, so this reaches for the client RtMidi keeps.
void deactivateBeforeClosing(RtMidiIn& input);

// The same for an output. RtMidi's output waits, as it closes, for one more
// cycle of its client to pass what it still holds, for up to a second: a
// deactivated client runs no cycle, so the close takes that second and what
// was still held is dropped.
void deactivateBeforeClosing(RtMidiOut& output);

}  // namespace vantrel
