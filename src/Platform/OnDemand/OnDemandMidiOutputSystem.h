#pragma once

#include "Platform/MidiOutputSystem.h"
#include "Platform/OnDemand/MadeOnFirstUse.h"

namespace vantrel {

// MIDI output through a backend made on the first call.
class OnDemandMidiOutputSystem final : public MidiOutputSystem {
public:
    explicit OnDemandMidiOutputSystem(MadeOnFirstUse<MidiOutputSystem>::Make make) : backend_(std::move(make)) {}

    bool isMade() const { return backend_.isMade(); }

    MidiStatus createClient(const std::string& name) override { return backend_.get().createClient(name); }
    MidiStatus createOutputPort(const std::string& name) override { return backend_.get().createOutputPort(name); }
    MidiEndpointResult createVirtualDestination(const std::string& name, InputHandler onInput) override
    {
        return backend_.get().createVirtualDestination(name, std::move(onInput));
    }
    MidiEndpointResult createVirtualSource(const std::string& name) override
    {
        return backend_.get().createVirtualSource(name);
    }
    std::vector<MidiDestination> destinations() override { return backend_.get().destinations(); }
    MidiStatus send(std::uint32_t destination, std::span<const std::uint8_t> message) override
    {
        return backend_.get().send(destination, message);
    }
    MidiStatus publish(std::uint32_t source, std::span<const std::uint8_t> message) override
    {
        return backend_.get().publish(source, message);
    }
    void disposeEndpoint(std::uint32_t endpoint) override { backend_.get().disposeEndpoint(endpoint); }

private:
    MadeOnFirstUse<MidiOutputSystem> backend_;
};

}  // namespace vantrel
