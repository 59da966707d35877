#include "Actions/MidiSender.h"

#include "Actions/MidiEchoLedger.h"
#include "Platform/ConsoleLog.h"
#include "Platform/MidiOutputSystem.h"
#include "Platform/Platform.h"

#include <algorithm>
#include <array>
#include <utility>

namespace vantrel {

namespace {

const std::string clientName = "VantrelOutput";
const std::string outputPortName = "VantrelOutput";
const std::string virtualDestinationName = "Vantrel Output";
const std::string virtualSourceName = "Vantrel Input";

constexpr std::uint8_t dataMaximum = 127;

MidiSender* createdSender = nullptr;  // main thread only

MidiSender::VirtualInputHook& virtualInputHook()
{
    static MidiSender::VirtualInputHook hook;
    return hook;
}

}  // namespace

MidiSender::MidiSender(MidiOutputSystem& system, QObject* parent) : QObject(parent), system_(system)
{
    setUp();
    refreshDestinations();
}

MidiSender::~MidiSender()
{
    if (virtualDestination_ != 0) system_.disposeEndpoint(virtualDestination_);
    if (virtualSource_ != 0) system_.disposeEndpoint(virtualSource_);
}

MidiSender& MidiSender::shared()
{
    // Never destroyed: the endpoints stay published until the process ends.
    if (!createdSender) createdSender = new MidiSender(Platform::midiOutput());
    return *createdSender;
}

MidiSender* MidiSender::existing() { return createdSender; }

void MidiSender::setVirtualInputHook(VirtualInputHook hook)
{
    virtualInputHook() = std::move(hook);
}

void MidiSender::setUp()
{
    if (system_.createClient(clientName) != 0) return;
    client_ = true;
    if (system_.createOutputPort(outputPortName) != 0) return;
    outputPort_ = true;
    createVirtualDestination(virtualDestinationName);
    createVirtualSource(virtualSourceName);
    refreshDestinations();
}

bool MidiSender::createVirtualDestination(const std::string& name)
{
    if (virtualDestination_ != 0) return true;
    const MidiEndpointResult result = system_.createVirtualDestination(name, [](const std::vector<std::uint8_t>& message) {
        if (const VirtualInputHook& hook = virtualInputHook()) hook(message);
    });
    if (result.status != 0) {
        ConsoleLog::write("❌ Failed to create virtual MIDI destination: " + std::to_string(result.status));
        setVirtualPortEnabled(false);
        return false;
    }
    virtualDestination_ = result.endpoint;
    setVirtualPortEnabled(true);
    refreshDestinations();
    ConsoleLog::write("✅ Created virtual MIDI destination: " + name);
    return true;
}

bool MidiSender::createVirtualSource(const std::string& name)
{
    if (virtualSource_ != 0) return true;
    const MidiEndpointResult result = system_.createVirtualSource(name);
    if (result.status != 0) {
        ConsoleLog::write("❌ Failed to create virtual MIDI source: " + std::to_string(result.status));
        return false;
    }
    virtualSource_ = result.endpoint;
    ConsoleLog::write("✅ Created virtual MIDI source: " + name);
    return true;
}

void MidiSender::setVirtualPortEnabled(bool enabled)
{
    if (virtualPortEnabled_ == enabled) return;
    virtualPortEnabled_ = enabled;
    emit virtualPortEnabledChanged(enabled);
}

void MidiSender::refreshDestinations()
{
    destinations_.clear();
    destinationNames_.clear();
    std::set<std::uint32_t> seen;
    const std::vector<MidiDestination> listed = system_.destinations();
    for (std::size_t index = 0; index < listed.size(); ++index) {
        const MidiDestination& destination = listed[index];
        if (destination.id == 0 || !seen.insert(destination.id).second) continue;
        destinations_.push_back(destination.id);
        destinationNames_[destination.id] = destination.name.value_or("Unknown Destination " + std::to_string(index));
    }
    if (virtualDestination_ != 0 && !seen.contains(virtualDestination_)) {
        destinations_.push_back(virtualDestination_);
        destinationNames_[virtualDestination_] = virtualDestinationName;
    }
    emit destinationNamesChanged();
}

std::vector<MidiSender::DestinationEntry> MidiSender::getDestinationList() const
{
    std::vector<DestinationEntry> list;
    list.reserve(destinations_.size());
    for (const std::uint32_t id : destinations_) {
        const auto name = destinationNames_.find(id);
        list.push_back({id, name != destinationNames_.end() ? name->second : "Unknown"});
    }
    return list;
}

void MidiSender::setSelectedDestinations(std::set<std::uint32_t> destinations)
{
    if (selectedDestinations_ == destinations) return;
    selectedDestinations_ = std::move(destinations);
    emit selectedDestinationsChanged();
}

void MidiSender::sendCC(std::uint8_t channel, std::uint8_t ccNumber, std::uint8_t value)
{
    sendChannelMessage(0xB0, channel, ccNumber, value);
}

void MidiSender::sendNoteOn(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity)
{
    sendChannelMessage(0x90, channel, note, velocity);
}

void MidiSender::sendNoteOff(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity)
{
    sendChannelMessage(0x80, channel, note, velocity);
}

void MidiSender::sendChannelMessage(std::uint8_t statusNibble, std::uint8_t channel, std::uint8_t number,
                                    std::uint8_t value)
{
    const auto channelIndex = static_cast<std::uint8_t>(channel - 1);  // channel 0 wraps to 255
    if (channelIndex >= 16 || number > dataMaximum) return;
    // A data byte above 127 would read as a status byte on the wire.
    sendMIDI(static_cast<std::uint8_t>(statusNibble | channelIndex), number, std::min(value, dataMaximum));
}

void MidiSender::sendMIDI(std::uint8_t status, std::uint8_t data1, std::uint8_t data2)
{
    if (!outputPort_) {
        ConsoleLog::write("❌ MidiSender: Output port not initialized");
        return;
    }
    const std::array<std::uint8_t, 3> message{status, data1, data2};

    std::vector<std::uint32_t> targets;
    for (const std::uint32_t destination : destinations_)
        if (selectedDestinations_.empty() || selectedDestinations_.contains(destination)) targets.push_back(destination);
    if (targets.empty()) {
        ConsoleLog::write("⚠️ MidiSender: No destinations available");
        return;
    }

    for (const std::uint32_t target : targets) {
        // Noted first: our own destination may hand the message back at once.
        if (target == virtualDestination_) MidiEchoLedger::shared().noteSentToOwnDestination(message);
        const MidiStatus status = system_.send(target, message);
        if (status != 0)
            ConsoleLog::write("❌ MidiSender: Failed to send MIDI to destination " + std::to_string(target) + ": " +
                              std::to_string(status));
    }
    if (virtualSource_ != 0) {
        const MidiStatus status = system_.publish(virtualSource_, message);
        if (status != 0) ConsoleLog::write("❌ MidiSender: Failed to send to virtual source: " + std::to_string(status));
    }
}

}  // namespace vantrel
