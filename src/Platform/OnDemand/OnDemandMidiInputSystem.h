#pragma once

#include "Platform/MidiInputSystem.h"
#include "Platform/OnDemand/MadeOnFirstUse.h"

namespace vantrel {

// MIDI input through a backend made on the first call.
class OnDemandMidiInputSystem final : public MidiInputSystem {
public:
    explicit OnDemandMidiInputSystem(MadeOnFirstUse<MidiInputSystem>::Make make) : backend_(std::move(make)) {}

    bool isMade() const { return backend_.isMade(); }

    MidiStatus createClient(const std::string& name) override { return backend_.get().createClient(name); }
    MidiStatus createInputPort(const std::string& name, PacketHandler handler) override
    {
        return backend_.get().createInputPort(name, std::move(handler));
    }
    std::vector<MidiSource> sources() override { return backend_.get().sources(); }
    MidiStatus connect(std::uint32_t endpoint, std::int32_t sourceID) override
    {
        return backend_.get().connect(endpoint, sourceID);
    }
    void disconnect(std::uint32_t endpoint) override { backend_.get().disconnect(endpoint); }

private:
    MadeOnFirstUse<MidiInputSystem> backend_;
};

}  // namespace vantrel
