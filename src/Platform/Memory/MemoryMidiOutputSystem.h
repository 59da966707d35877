#pragma once

#include "Platform/MidiOutputSystem.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantrel {

// A MIDI system in memory: destinations a test lists, every message sent or
// published recorded. Our own virtual destination joins the list when it is
// made, and what is sent to it comes back through its input handler.
class MemoryMidiOutputSystem final : public MidiOutputSystem {
public:
    struct Message {
        std::uint32_t endpoint = 0;
        std::vector<std::uint8_t> bytes;
        friend bool operator==(const Message&, const Message&) = default;
    };

    // Scripted failures: a non-zero status makes the step fail with it.
    MidiStatus clientStatus = 0;
    MidiStatus portStatus = 0;
    MidiStatus virtualDestinationStatus = 0;
    MidiStatus virtualSourceStatus = 0;
    MidiStatus publishStatus = 0;
    std::map<std::uint32_t, MidiStatus> sendStatus;  // by destination

    // The other programs' destinations, in the system's order.
    std::vector<MidiDestination> externalDestinations;

    std::vector<Message> sent;
    std::vector<Message> published;
    std::vector<std::uint32_t> disposed;
    std::vector<std::string> createdNames;  // client, port and endpoints, in order

    // Another program sending to our virtual destination.
    void injectIntoVirtualDestination(const std::vector<std::uint8_t>& bytes);

    MidiStatus createClient(const std::string& name) override;
    MidiStatus createOutputPort(const std::string& name) override;
    MidiEndpointResult createVirtualDestination(const std::string& name, InputHandler onInput) override;
    MidiEndpointResult createVirtualSource(const std::string& name) override;
    std::vector<MidiDestination> destinations() override;
    MidiStatus send(std::uint32_t destination, std::span<const std::uint8_t> message) override;
    MidiStatus publish(std::uint32_t source, std::span<const std::uint8_t> message) override;
    void disposeEndpoint(std::uint32_t endpoint) override;

private:
    std::uint32_t virtualDestination_ = 0;
    std::string virtualDestinationName_;
    InputHandler onInput_;
};

}  // namespace vantrel
