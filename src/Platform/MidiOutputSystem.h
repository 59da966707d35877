#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vantrel {

// 0 is success; any other value is the backend's error code, shown in log lines.
using MidiStatus = std::int32_t;

// One destination as the system lists it. `id` is the endpoint's unique id
// (0 for an entry the system could not resolve); `name` none when unreadable.
struct MidiDestination {
    std::uint32_t id = 0;
    std::optional<std::string> name;
};

struct MidiEndpointResult {
    MidiStatus status = 0;
    std::uint32_t endpoint = 0;
};

// The MIDI output side of the system: one client with one output port,
// the system's destinations, and virtual endpoints of our own.
class MidiOutputSystem {
public:
    // Receives one complete MIDI message, always on the main thread.
    using InputHandler = std::function<void(const std::vector<std::uint8_t>& message)>;

    virtual ~MidiOutputSystem() = default;

    virtual MidiStatus createClient(const std::string& name) = 0;
    virtual MidiStatus createOutputPort(const std::string& name) = 0;
    // A destination other programs can send to; what arrives goes to `onInput`.
    virtual MidiEndpointResult createVirtualDestination(const std::string& name, InputHandler onInput) = 0;
    // A source other programs can listen to.
    virtual MidiEndpointResult createVirtualSource(const std::string& name) = 0;

    // The system's destinations, in the system's order, ours included.
    virtual std::vector<MidiDestination> destinations() = 0;
    // Sends one message through the output port.
    virtual MidiStatus send(std::uint32_t destination, std::span<const std::uint8_t> message) = 0;
    // Publishes one message on one of our virtual sources.
    virtual MidiStatus publish(std::uint32_t source, std::span<const std::uint8_t> message) = 0;
    virtual void disposeEndpoint(std::uint32_t endpoint) = 0;
};

}  // namespace vantrel
