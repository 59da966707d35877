#pragma once

#include "Platform/MidiInputSystem.h"

#include <rtmidi/RtMidi.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace vantrel {

// MIDI input on RtMidi: one RtMidi input per connected source (RtMidi opens
// one port per object). Packets are handed to the port's handler on RtMidi's
// thread. Create and use it on the main thread.
class RtMidiInputSystem final : public MidiInputSystem {
public:
    static constexpr MidiStatus noMidiSystem = -1;
    static constexpr MidiStatus sourceGone = -2;

    RtMidiInputSystem();
    ~RtMidiInputSystem() override;

    MidiStatus createClient(const std::string& name) override;
    MidiStatus createInputPort(const std::string& name, PacketHandler handler) override;
    std::vector<MidiSource> sources() override;
    MidiStatus connect(std::uint32_t endpoint, std::int32_t sourceID) override;
    void disconnect(std::uint32_t endpoint) override;

private:
    struct Connection;
    static void onPacket(double deltaSeconds, std::vector<unsigned char>* message, void* connection);

    std::optional<RtMidi::Api> api_;
    std::string clientName_;
    std::string portName_;
    std::unique_ptr<RtMidiIn> lister_;
    std::shared_ptr<PacketHandler> handler_;
    std::map<std::uint32_t, std::unique_ptr<Connection>> connections_;
};

}  // namespace vantrel
