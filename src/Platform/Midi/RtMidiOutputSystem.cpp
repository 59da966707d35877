#include "Platform/Midi/RtMidiOutputSystem.h"

#include "Platform/MidiEndpointId.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiJack.h"

#include <QMetaObject>
#include <QObject>

#include <set>
#include <utility>

namespace vantrel {

namespace {

MidiStatus statusOf(const RtMidiError& error)
{
    return static_cast<MidiStatus>(error.getType()) + 1;
}

}  // namespace

// Lives on the main thread; RtMidi's thread queues each message to it.
class RtMidiOutputSystem::InputRelay {
public:
    explicit InputRelay(InputHandler handler) : handler_(std::move(handler)) {}

    void queue(std::vector<std::uint8_t> message)
    {
        QMetaObject::invokeMethod(
            &context_, [this, message = std::move(message)] { handler_(message); }, Qt::QueuedConnection);
    }

private:
    QObject context_;
    InputHandler handler_;
};

RtMidiOutputSystem::RtMidiOutputSystem()
{
    heldTimer_.setInterval(5);
    QObject::connect(&heldTimer_, &QTimer::timeout, &heldTimer_, [this] { sendHeld(); });
}

RtMidiOutputSystem::~RtMidiOutputSystem()
{
    // Stop RtMidi's input thread before the relay it queues to goes away.
    close(virtualDestination_);
    relay_.reset();
    close(virtualSource_);
    for (auto& [id, connection] : connections_) close(connection.out);
}

void RtMidiOutputSystem::close(std::unique_ptr<RtMidiIn>& input)
{
    if (!input) return;
    deactivateBeforeClosing(*input);
    input.reset();
}

void RtMidiOutputSystem::close(std::unique_ptr<RtMidiOut>& output)
{
    // RtMidi's output waits for its client's next cycle as it closes, so its
    // client cannot be taken out of the graph first: the close waits for the
    // graph to settle instead.
    if (!output) return;
    JackCycleWaiter::settleBeforeClosing(jackCycles_, api_ == RtMidi::UNIX_JACK);
    output.reset();
}

void RtMidiOutputSystem::onVirtualInput(double, std::vector<unsigned char>* message, void* relay)
{
    if (!message || message->empty()) return;
    static_cast<InputRelay*>(relay)->queue(std::vector<std::uint8_t>(message->begin(), message->end()));
}

MidiStatus RtMidiOutputSystem::createClient(const std::string& name)
{
    api_ = MidiApiSelector::preferredApi();
    if (!api_) return noMidiSystem;
    try {
        lister_ = std::make_unique<RtMidiOut>(*api_, name);
    } catch (const RtMidiError& error) {
        return statusOf(error);
    }
    clientName_ = name;
    return 0;
}

MidiStatus RtMidiOutputSystem::createOutputPort(const std::string& name)
{
    if (!lister_) return noMidiSystem;
    portName_ = name;
    return 0;
}

std::vector<std::string> RtMidiOutputSystem::reportedDestinationNames()
{
    std::vector<std::string> names;
    if (!lister_) return names;
    try {
        const unsigned count = lister_->getPortCount();
        for (unsigned i = 0; i < count; ++i) names.push_back(lister_->getPortName(i));
    } catch (const RtMidiError&) {
        // A port that vanished while listing ends the list.
    }
    return names;
}

MidiEndpointResult RtMidiOutputSystem::createVirtualDestination(const std::string& name, InputHandler onInput)
{
    if (!api_) return {noMidiSystem, 0};
    std::set<std::string> before;
    for (const std::string& reported : reportedDestinationNames()) before.insert(MidiPortName::stable(reported));

    auto relay = std::make_unique<InputRelay>(std::move(onInput));
    try {
        auto input = std::make_unique<RtMidiIn>(*api_, clientName_);
        input->setCallback(&RtMidiOutputSystem::onVirtualInput, relay.get());
        input->openVirtualPort(name);
        virtualDestination_ = std::move(input);
    } catch (const RtMidiError& error) {
        return {statusOf(error), 0};
    }
    relay_ = std::move(relay);

    // Our port is the new one with that name; its full name gives its id.
    virtualDestinationId_ = MidiEndpointId::fromName(clientName_ + ":" + name);
    for (const std::string& reported : reportedDestinationNames()) {
        const std::string stable = MidiPortName::stable(reported);
        if (MidiPortName::portPart(reported) == name && !before.contains(stable)) {
            virtualDestinationId_ = MidiEndpointId::fromName(stable);
            break;
        }
    }
    return {0, virtualDestinationId_};
}

MidiEndpointResult RtMidiOutputSystem::createVirtualSource(const std::string& name)
{
    if (!api_) return {noMidiSystem, 0};
    try {
        auto source = std::make_unique<RtMidiOut>(*api_, clientName_);
        source->openVirtualPort(name);
        virtualSource_ = std::move(source);
    } catch (const RtMidiError& error) {
        return {statusOf(error), 0};
    }
    virtualSourceId_ = MidiEndpointId::fromName(clientName_ + ":" + name);
    return {0, virtualSourceId_};
}

std::vector<MidiDestination> RtMidiOutputSystem::destinations()
{
    std::vector<MidiDestination> list;
    std::map<std::uint32_t, std::string> current;
    for (const std::string& reported : reportedDestinationNames()) {
        const std::uint32_t id = MidiPortName::endpointId(reported);
        list.push_back({id, MidiPortName::stable(reported)});
        current.emplace(id, reported);
    }
    // A connection to a port that went away or came back elsewhere is stale.
    for (auto entry = connections_.begin(); entry != connections_.end();) {
        const auto found = current.find(entry->first);
        if (found != current.end() && found->second == entry->second.reportedName) {
            ++entry;
            continue;
        }
        close(entry->second.out);
        entry = connections_.erase(entry);
    }
    return list;
}

MidiStatus RtMidiOutputSystem::send(std::uint32_t destination, std::span<const std::uint8_t> message)
{
    if (!lister_) return noMidiSystem;
    Connection& connection = connections_[destination];
    if (!connection.out) {
        const std::vector<std::string> names = reportedDestinationNames();
        unsigned index = 0;
        while (index < names.size() && MidiPortName::endpointId(names[index]) != destination) ++index;
        if (index == names.size()) {
            connections_.erase(destination);
            return destinationGone;
        }
        try {
            auto out = std::make_unique<RtMidiOut>(*api_, clientName_);
            out->openPort(index, portName_);
            connection.out = std::move(out);
            connection.reportedName = names[index];
            // JACK takes a new connection into the graph it runs a cycle or
            // more later, on a loaded machine seconds later; a message
            // written before that would be lost.
            if (*api_ == RtMidi::UNIX_JACK) {
                if (!jackCycles_) jackCycles_ = std::make_unique<JackCycleWaiter>();
                connection.openedAt = std::chrono::steady_clock::now();
                connection.wired = isWired(connection);
            }
        } catch (const RtMidiError& error) {
            connections_.erase(destination);
            return statusOf(error);
        }
    }
    if (!connection.wired) {
        connection.held.emplace_back(message.begin(), message.end());
        if (!heldTimer_.isActive()) heldTimer_.start();
        return 0;
    }
    return write(*connection.out, message);
}

MidiStatus RtMidiOutputSystem::write(RtMidiOut& out, std::span<const std::uint8_t> message)
{
    try {
        out.sendMessage(message.data(), message.size());
    } catch (const RtMidiError& error) {
        return statusOf(error);
    }
    return 0;
}

bool RtMidiOutputSystem::isWired(const Connection& connection)
{
    return jackCycles_->isConnected(connection.reportedName, [this](const std::string& other) {
        return other.starts_with(clientName_) && MidiPortName::portPart(other) == portName_;
    });
}

void RtMidiOutputSystem::sendHeld()
{
    // A connection the server has not run by then is written to anyway.
    constexpr auto patience = std::chrono::seconds(10);
    const auto now = std::chrono::steady_clock::now();
    bool waiting = false;
    for (auto& [destination, connection] : connections_) {
        if (connection.wired) continue;
        if (!isWired(connection) && now - connection.openedAt < patience) {
            waiting = true;
            continue;
        }
        connection.wired = true;
        for (const std::vector<std::uint8_t>& message : connection.held) write(*connection.out, message);
        connection.held.clear();
    }
    if (!waiting) heldTimer_.stop();
}

MidiStatus RtMidiOutputSystem::publish(std::uint32_t source, std::span<const std::uint8_t> message)
{
    if (!virtualSource_ || source != virtualSourceId_) return destinationGone;
    try {
        virtualSource_->sendMessage(message.data(), message.size());
    } catch (const RtMidiError& error) {
        return statusOf(error);
    }
    return 0;
}

void RtMidiOutputSystem::disposeEndpoint(std::uint32_t endpoint)
{
    if (virtualDestination_ && endpoint == virtualDestinationId_) {
        close(virtualDestination_);
        relay_.reset();
        virtualDestinationId_ = 0;
    } else if (virtualSource_ && endpoint == virtualSourceId_) {
        close(virtualSource_);
        virtualSourceId_ = 0;
    }
}

}  // namespace vantrel
