#pragma once

#include "Platform/MidiOutputSystem.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {

// One MIDI source as the system lists it: its endpoint reference, its name
// when readable, and its unique id (a stable hash of its name on Linux).
struct MidiSource {
    std::uint32_t endpoint = 0;
    std::optional<std::string> name;
    std::int32_t uniqueID = 0;
};

// The MIDI input side of the system: one client with one input port that
// can be connected to any of the system's sources.
class MidiInputSystem {
public:
    // Receives the bytes of one MIDI packet with the unique id its source was
    // connected with. Called on the MIDI system's own thread: hand over,
    // nothing else.
    using PacketHandler = std::function<void(std::int32_t sourceID, std::vector<std::uint8_t> packet)>;

    virtual ~MidiInputSystem() = default;

    virtual MidiStatus createClient(const std::string& name) = 0;
    virtual MidiStatus createInputPort(const std::string& name, PacketHandler handler) = 0;
    // The system's sources, in its order.
    virtual std::vector<MidiSource> sources() = 0;
    // Packets from the source reach the port's handler with `sourceID`.
    virtual MidiStatus connect(std::uint32_t endpoint, std::int32_t sourceID) = 0;
    virtual void disconnect(std::uint32_t endpoint) = 0;
};

}  // namespace vantrel
