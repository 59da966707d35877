#pragma once

#include "Platform/MidiOutputSystem.h"

#include <QTimer>

#include <rtmidi/RtMidi.h>

#include <chrono>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// The MIDI output on RtMidi. Each RtMidi object is a client of its own on
// ALSA and JACK, so the output port is one connection per destination,
// opened on the first message to it and kept until the destination changes.
// Input arriving at our virtual destination is copied on RtMidi's thread and
// handed over on the main thread. Create and use it on the main thread.
class JackCycleWaiter;

class RtMidiOutputSystem final : public MidiOutputSystem {
public:
    // Status when no MIDI system can be opened at all.
    static constexpr MidiStatus noMidiSystem = -1;
    // Status when a destination is no longer listed.
    static constexpr MidiStatus destinationGone = -2;

    RtMidiOutputSystem();
    ~RtMidiOutputSystem() override;

    MidiStatus createClient(const std::string& name) override;
    MidiStatus createOutputPort(const std::string& name) override;
    MidiEndpointResult createVirtualDestination(const std::string& name, InputHandler onInput) override;
    MidiEndpointResult createVirtualSource(const std::string& name) override;
    std::vector<MidiDestination> destinations() override;
    MidiStatus send(std::uint32_t destination, std::span<const std::uint8_t> message) override;
    MidiStatus publish(std::uint32_t source, std::span<const std::uint8_t> message) override;
    void disposeEndpoint(std::uint32_t endpoint) override;

    std::optional<RtMidi::Api> api() const { return api_; }

private:
    class InputRelay;
    struct Connection {
        std::string reportedName;
        std::unique_ptr<RtMidiOut> out;
        // A JACK connection carries data only once the server runs it:
        // until then what is sent waits here, in order.
        bool wired = true;
        std::chrono::steady_clock::time_point openedAt;
        std::vector<std::vector<std::uint8_t>> held;
    };

    static void onVirtualInput(double deltaSeconds, std::vector<unsigned char>* message, void* relay);
    bool isWired(const Connection& connection);
    void sendHeld();
    static MidiStatus write(RtMidiOut& out, std::span<const std::uint8_t> message);
    // Close a port the way that is safe on JACK (see RtMidiJack.h and
    // JackCycleWaiter::settle).
    void close(std::unique_ptr<RtMidiIn>& input);
    void close(std::unique_ptr<RtMidiOut>& output);
    std::vector<std::string> reportedDestinationNames();

    std::optional<RtMidi::Api> api_;
    std::string clientName_;
    std::string portName_;
    std::unique_ptr<RtMidiOut> lister_;
    std::unique_ptr<RtMidiIn> virtualDestination_;
    std::unique_ptr<InputRelay> relay_;
    std::uint32_t virtualDestinationId_ = 0;
    std::unique_ptr<RtMidiOut> virtualSource_;
    std::uint32_t virtualSourceId_ = 0;
    std::map<std::uint32_t, Connection> connections_;
    std::unique_ptr<JackCycleWaiter> jackCycles_;
    QTimer heldTimer_;
};

}  // namespace vantrel
