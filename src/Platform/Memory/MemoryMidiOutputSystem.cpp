#include "Platform/Memory/MemoryMidiOutputSystem.h"

#include "Platform/MidiEndpointId.h"

#include <utility>

namespace vantrel {

void MemoryMidiOutputSystem::injectIntoVirtualDestination(const std::vector<std::uint8_t>& bytes)
{
    if (virtualDestination_ != 0 && onInput_) onInput_(bytes);
}

MidiStatus MemoryMidiOutputSystem::createClient(const std::string& name)
{
    if (clientStatus == 0) createdNames.push_back(name);
    return clientStatus;
}

MidiStatus MemoryMidiOutputSystem::createOutputPort(const std::string& name)
{
    if (portStatus == 0) createdNames.push_back(name);
    return portStatus;
}

MidiEndpointResult MemoryMidiOutputSystem::createVirtualDestination(const std::string& name, InputHandler onInput)
{
    if (virtualDestinationStatus != 0) return {virtualDestinationStatus, 0};
    createdNames.push_back(name);
    virtualDestination_ = MidiEndpointId::fromName(name);
    virtualDestinationName_ = name;
    onInput_ = std::move(onInput);
    return {0, virtualDestination_};
}

MidiEndpointResult MemoryMidiOutputSystem::createVirtualSource(const std::string& name)
{
    if (virtualSourceStatus != 0) return {virtualSourceStatus, 0};
    createdNames.push_back(name);
    return {0, MidiEndpointId::fromName(name)};
}

std::vector<MidiDestination> MemoryMidiOutputSystem::destinations()
{
    std::vector<MidiDestination> out = externalDestinations;
    if (virtualDestination_ != 0) out.push_back({virtualDestination_, virtualDestinationName_});
    return out;
}

MidiStatus MemoryMidiOutputSystem::send(std::uint32_t destination, std::span<const std::uint8_t> message)
{
    if (const auto failure = sendStatus.find(destination); failure != sendStatus.end() && failure->second != 0)
        return failure->second;
    std::vector<std::uint8_t> bytes(message.begin(), message.end());
    sent.push_back({destination, bytes});
    if (destination == virtualDestination_ && onInput_) onInput_(bytes);
    return 0;
}

MidiStatus MemoryMidiOutputSystem::publish(std::uint32_t source, std::span<const std::uint8_t> message)
{
    if (publishStatus != 0) return publishStatus;
    published.push_back({source, std::vector<std::uint8_t>(message.begin(), message.end())});
    return 0;
}

void MemoryMidiOutputSystem::disposeEndpoint(std::uint32_t endpoint)
{
    disposed.push_back(endpoint);
    if (endpoint == virtualDestination_) {
        virtualDestination_ = 0;
        onInput_ = nullptr;
    }
}

}  // namespace vantrel
