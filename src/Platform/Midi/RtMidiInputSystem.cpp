#include "Platform/Midi/RtMidiInputSystem.h"

#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiJack.h"

namespace vantrel {

namespace {

MidiStatus statusOf(const RtMidiError& error) { return static_cast<MidiStatus>(error.getType()) + 1; }

}  // namespace

struct RtMidiInputSystem::Connection {
    std::shared_ptr<PacketHandler> handler;
    std::int32_t sourceID = 0;
    std::unique_ptr<RtMidiIn> input;
};

RtMidiInputSystem::RtMidiInputSystem() = default;

RtMidiInputSystem::~RtMidiInputSystem()
{
    // Close every input (and so stop its thread) before the handler goes.
    for (auto& [endpoint, connection] : connections_) deactivateBeforeClosing(*connection->input);
    connections_.clear();
}

void RtMidiInputSystem::onPacket(double, std::vector<unsigned char>* message, void* connection)
{
    if (!message || message->empty()) return;
    const auto* c = static_cast<Connection*>(connection);
    (*c->handler)(c->sourceID, std::vector<std::uint8_t>(message->begin(), message->end()));
}

MidiStatus RtMidiInputSystem::createClient(const std::string& name)
{
    api_ = MidiApiSelector::preferredApi();
    if (!api_) return noMidiSystem;
    try {
        lister_ = std::make_unique<RtMidiIn>(*api_, name);
    } catch (const RtMidiError& error) {
        return statusOf(error);
    }
    clientName_ = name;
    return 0;
}

MidiStatus RtMidiInputSystem::createInputPort(const std::string& name, PacketHandler handler)
{
    if (!lister_) return noMidiSystem;
    portName_ = name;
    handler_ = std::make_shared<PacketHandler>(std::move(handler));
    return 0;
}

std::vector<MidiSource> RtMidiInputSystem::sources()
{
    std::vector<MidiSource> out;
    if (!lister_) return out;
    try {
        const unsigned count = lister_->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            const std::string reported = lister_->getPortName(i);
            const std::uint32_t endpoint = MidiPortName::endpointId(reported);
            std::optional<std::string> name;
            if (!reported.empty()) name = MidiPortName::stable(reported);
            out.push_back({endpoint, name, static_cast<std::int32_t>(endpoint)});
        }
    } catch (const RtMidiError&) {
    }
    return out;
}

MidiStatus RtMidiInputSystem::connect(std::uint32_t endpoint, std::int32_t sourceID)
{
    if (!lister_ || !handler_) return noMidiSystem;
    disconnect(endpoint);
    try {
        const unsigned count = lister_->getPortCount();
        for (unsigned i = 0; i < count; ++i) {
            if (MidiPortName::endpointId(lister_->getPortName(i)) != endpoint) continue;
            auto connection = std::make_unique<Connection>();
            connection->handler = handler_;
            connection->sourceID = sourceID;
            connection->input = std::make_unique<RtMidiIn>(*api_, clientName_);
            connection->input->setCallback(&RtMidiInputSystem::onPacket, connection.get());
            connection->input->openPort(i, portName_);
            connections_[endpoint] = std::move(connection);
            return 0;
        }
    } catch (const RtMidiError& error) {
        return statusOf(error);
    }
    return sourceGone;
}

void RtMidiInputSystem::disconnect(std::uint32_t endpoint)
{
    const auto found = connections_.find(endpoint);
    if (found == connections_.end()) return;
    deactivateBeforeClosing(*found->second->input);
    connections_.erase(found);
}

}  // namespace vantrel
