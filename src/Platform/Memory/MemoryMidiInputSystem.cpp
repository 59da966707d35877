#include "Platform/Memory/MemoryMidiInputSystem.h"

namespace vantrel {

void MemoryMidiInputSystem::deliver(std::uint32_t endpoint, std::vector<std::uint8_t> packet)
{
    const auto it = sourceIDs_.find(endpoint);
    if (it == sourceIDs_.end() || !handler_) return;
    handler_(it->second, std::move(packet));
}

MidiStatus MemoryMidiInputSystem::createClient(const std::string&) { return clientStatus; }

MidiStatus MemoryMidiInputSystem::createInputPort(const std::string&, PacketHandler handler)
{
    if (portStatus == 0) handler_ = std::move(handler);
    return portStatus;
}

MidiStatus MemoryMidiInputSystem::connect(std::uint32_t endpoint, std::int32_t sourceID)
{
    if (const auto it = connectStatus.find(endpoint); it != connectStatus.end() && it->second != 0) return it->second;
    if (!handler_) return -1;
    connected.insert(endpoint);
    sourceIDs_[endpoint] = sourceID;
    return 0;
}

void MemoryMidiInputSystem::disconnect(std::uint32_t endpoint)
{
    connected.erase(endpoint);
    sourceIDs_.erase(endpoint);
}

}  // namespace vantrel
