#pragma once

#include "Core/MidiMessage.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/RtMidiJack.h"
#include "Support/WaitFor.h"

#include <rtmidi/RtMidi.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace vantrel::test {

// Opens the way for a test's MIDI messages from another program. A new JACK
// connection carries data only once the server has wired it into the graph
// it runs; on a busy machine that can take seconds, and a message sent
// before is lost. So a probe is played every quarter second until one has
// come through, then a marker once: when the marker is in, no probe is still
// on its way, and the test's own messages start on a route that works.
//
// `play(bytes)` sends from the other program; `seen(bytes)` tells whether
// such a message has arrived. Returns whether the route opened.
template <class Play, class Seen>
bool openMidiRoute(Play play, Seen seen)
{
    const std::vector<unsigned char> probe{0xB0, 0x77, 0x00};
    const std::vector<unsigned char> marker{0xB0, 0x77, 0x01};
    auto lastProbe = std::chrono::steady_clock::time_point{};
    const bool probeCame = waitFor([&] {
        if (seen(probe)) return true;
        const auto now = std::chrono::steady_clock::now();
        if (now - lastProbe > std::chrono::milliseconds(250)) {
            play(probe);
            lastProbe = now;
        }
        return false;
    });
    if (!probeCame) return false;
    play(marker);
    return waitFor([&] { return seen(marker); });
}

// Whether `heard` holds a three-byte message with these bytes.
inline bool heardMessage(const std::vector<MidiMessage>& heard, const std::vector<unsigned char>& bytes)
{
    return std::any_of(heard.begin(), heard.end(), [&](const MidiMessage& m) {
        return m.descriptor.status == bytes[0] && m.descriptor.data1 == bytes[1] && m.value == bytes[2];
    });
}

// Another program with one MIDI output port. It closes the way that is safe
// on JACK (see RtMidiJack.h), which takes a second.
class OtherMidiProgram {
public:
    OtherMidiProgram(RtMidi::Api api, const std::string& client, const std::string& port)
        : api_(api), name_(client + ":" + port), out_(api, client)
    {
        out_.openVirtualPort(port);
    }
    ~OtherMidiProgram() { deactivateBeforeClosing(out_); }
    OtherMidiProgram(const OtherMidiProgram&) = delete;
    OtherMidiProgram& operator=(const OtherMidiProgram&) = delete;

    void play(std::vector<unsigned char> bytes) { out_.sendMessage(&bytes); }

    // Waits until some program listens to the port in the graph the JACK
    // server runs, so that what is played next arrives.
    bool waitForListener()
    {
        if (api_ != RtMidi::UNIX_JACK) return true;
        return JackCycleWaiter().waitForConnection(name_, [](const std::string&) { return true; }, eventDeadline);
    }

private:
    RtMidi::Api api_;
    std::string name_;
    RtMidiOut out_;
};

}  // namespace vantrel::test
