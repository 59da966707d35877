#pragma once

#include "Core/GraphIdentifiers.h"

#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace vantrel {

// Tells the application's own MIDI coming back from what other MIDI arrives.
//
// A MIDI action with no destination chosen also reaches our own virtual
// destination, so its message comes back as input. Were that echo to fire
// the chain that sent it, a graph such as "CC 7 in, CC 7 out" would feed
// itself for ever. The engine therefore names the trigger nodes whose chains
// it is running; a message sent to our own destination meanwhile is noted
// with them, and when it comes back it fires everything but those nodes.
// Main thread only.
class MidiEchoLedger {
public:
    using Cause = std::vector<NodeID>;  // trigger nodes whose chains sent the message

    static constexpr std::chrono::seconds echoLifetime{2};

    static MidiEchoLedger& shared();

    // While a scope lives, what is sent to our own destination is noted with
    // its cause. Scopes nest; the innermost counts.
    class Scope {
    public:
        explicit Scope(Cause cause);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        std::optional<Cause> previous_;
    };

    // Called by the MIDI output before it sends to our own destination.
    void noteSentToOwnDestination(std::span<const std::uint8_t> message);
    // Called by the MIDI input for what arrives at our own destination: the
    // cause of the oldest matching echo (which is then forgotten), or none
    // when the message is not one of ours.
    std::optional<Cause> takeEcho(std::span<const std::uint8_t> message);

private:
    struct Entry {
        std::vector<std::uint8_t> bytes;
        Cause cause;
        std::chrono::steady_clock::time_point sent;
    };
    void forgetExpired();

    std::optional<Cause> current_;
    std::deque<Entry> pending_;
};

}  // namespace vantrel
