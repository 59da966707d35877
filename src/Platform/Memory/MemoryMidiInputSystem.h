#pragma once

#include "Platform/MidiInputSystem.h"

#include <map>
#include <set>

namespace vantrel {

// MIDI input in memory: the sources a test lists, and packets a test sends
// from them (delivered at once, as the MIDI thread would hand them over).
class MemoryMidiInputSystem final : public MidiInputSystem {
public:
    MidiStatus clientStatus = 0;
    MidiStatus portStatus = 0;
    std::map<std::uint32_t, MidiStatus> connectStatus;  // by endpoint

    std::vector<MidiSource> listedSources;
    std::set<std::uint32_t> connected;

    // A packet from a listed source; dropped unless it is connected.
    void deliver(std::uint32_t endpoint, std::vector<std::uint8_t> packet);

    MidiStatus createClient(const std::string& name) override;
    MidiStatus createInputPort(const std::string& name, PacketHandler handler) override;
    std::vector<MidiSource> sources() override { return listedSources; }
    MidiStatus connect(std::uint32_t endpoint, std::int32_t sourceID) override;
    void disconnect(std::uint32_t endpoint) override;

private:
    PacketHandler handler_;
    std::map<std::uint32_t, std::int32_t> sourceIDs_;
};

}  // namespace vantrel
