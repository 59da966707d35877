#include "Input/MidiManager.h"

#include "Actions/MidiEchoLedger.h"
#include "Actions/MidiSender.h"
#include "Core/CountedNoun.h"
#include "Platform/ConsoleLog.h"
#include "Platform/MidiInputSystem.h"
#include "Platform/Platform.h"

#include <QCollator>
#include <QMetaObject>
#include <QPointer>
#include <QString>

#include <algorithm>
#include <regex>
#include <utility>

namespace vantrel {

namespace {

void log(const std::string& line) { ConsoleLog::write(line); }

// Our own virtual source "Vantrel Input" of the client "VantrelOutput". MIDI
// systems that give each connection a client of its own rename the later
// ones ("VantrelOutput-02"), so the name is matched as well as the id.
bool isOwnVirtualSource(const std::optional<std::string>& name)
{
    static const std::regex own(R"(^VantrelOutput(-\d+)?:Vantrel Input$)");
    return name && std::regex_match(*name, own);
}

}  // namespace

MidiManager::MidiManager(MidiInputSystem& system, OwnSource ownSource, QObject* parent)
    : QObject(parent), system_(system), ownSource_(std::move(ownSource))
{
    if (const MidiStatus status = system_.createClient("Vantrel"); status != 0) {
        log("❌ Failed to create MIDI client: " + std::to_string(status));
    } else {
        // Runs on the MIDI thread: copy, queue, nothing else.
        QPointer<MidiManager> self(this);
        const MidiStatus port = system_.createInputPort(
            "VantrelInput", [self](std::int32_t sourceID, std::vector<std::uint8_t> packet) {
                if (packet.empty()) return;
                QMetaObject::invokeMethod(
                    self.data(),
                    [self, sourceID, packet = std::move(packet)] {
                        if (self) self->processMIDIData(packet, sourceID, {});
                    },
                    Qt::QueuedConnection);
            });
        if (port != 0)
            log("❌ Failed to create MIDI input port: " + std::to_string(port));
        else
            log("✅ MIDI setup complete");
    }
    refreshSources();
}

MidiManager& MidiManager::shared()
{
    static MidiManager* manager = [] {
        // The output side, with our virtual source, exists only once MIDI
        // output has been used; until then there is nothing of ours to skip.
        auto* created = new MidiManager(Platform::midiInput(), [] {
            const MidiSender* sender = MidiSender::existing();
            return sender ? sender->virtualSource() : 0;
        });
        MidiSender::setVirtualInputHook([](const std::vector<std::uint8_t>& packet) {
            MidiManager::shared().handleVirtualInput(packet);
        });
        return created;
    }();
    return *manager;
}

std::int32_t MidiManager::uniqueIDOf(std::uint32_t endpoint) const
{
    const auto it = uniqueIDs_.find(endpoint);
    return it == uniqueIDs_.end() ? static_cast<std::int32_t>(endpoint) : it->second;
}

std::string MidiManager::nameOf(std::uint32_t endpoint) const
{
    const auto it = sourceNames_.find(endpoint);
    return it == sourceNames_.end() ? "Unknown" : it->second;
}

void MidiManager::refreshSources()
{
    sources_.clear();
    sourceNames_.clear();
    uniqueIDs_.clear();
    std::vector<MidiSource> listed = system_.sources();
    // Our own virtual source mirrors everything we send; listening to it
    // would hear our output a second time.
    const std::uint32_t own = ownSource_ ? ownSource_() : 0;
    std::erase_if(listed, [own](const MidiSource& s) {
        return s.endpoint == 0 || (own != 0 && s.endpoint == own) || isOwnVirtualSource(s.name);
    });
    log("🎹 Found " + countedNoun(listed.size(), "MIDI source", "MIDI sources"));

    std::vector<MidiSourceInfo> infos;
    for (const MidiSource& source : listed) {
        sources_.push_back(source.endpoint);
        std::string name = "Unknown Device";
        if (source.name) {
            name = *source.name;
            log("  - " + name);
        }
        sourceNames_[source.endpoint] = name;
        uniqueIDs_[source.endpoint] = source.uniqueID;
        infos.push_back({source.endpoint, source.uniqueID, name});
    }
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(infos.begin(), infos.end(), [&collator](const MidiSourceInfo& a, const MidiSourceInfo& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    sourceInfos_ = std::move(infos);
    emit sourcesChanged();

    if (sources_.empty())
        log("🎹 No MIDI devices found");
    else if (listeningToAll_)
        connectToAllSources();
}

void MidiManager::disconnectAllSources()
{
    for (const MidiSource& source : system_.sources())
        if (source.endpoint != 0) system_.disconnect(source.endpoint);
    connected_.clear();
    listeningToAll_ = false;
}

void MidiManager::connectToAllSources()
{
    disconnectAllSources();
    listeningToAll_ = true;
    if (sources_.empty()) {
        log("⚠️ No MIDI sources available to connect.");
        return;
    }
    for (const std::uint32_t endpoint : sources_) {
        const MidiStatus status = system_.connect(endpoint, uniqueIDOf(endpoint));
        if (status != 0) {
            log("❌ Failed to connect to MIDI source " + std::to_string(endpoint) + ": " + std::to_string(status));
            continue;
        }
        connected_.insert(endpoint);
        log("✅ Listening to MIDI source: " + nameOf(endpoint));
    }
}

void MidiManager::connect(std::uint32_t endpoint)
{
    if (endpoint == allSourcesEndpoint) return connectToAllSources();
    disconnectAllSources();
    const MidiStatus status = system_.connect(endpoint, uniqueIDOf(endpoint));
    if (status != 0) {
        log("❌ Failed to connect to MIDI source: " + std::to_string(status));
        return;
    }
    connected_.insert(endpoint);
    log("✅ Connected to MIDI source: " + nameOf(endpoint));
}

void MidiManager::handleVirtualInput(const std::vector<std::uint8_t>& packet)
{
    if (packet.empty()) return;
    // Looked up now, in arrival order; parsed on a later turn like every
    // packet, so that our own output never re-enters a chain that is running.
    std::vector<NodeID> echoOf = MidiEchoLedger::shared().takeEcho(packet).value_or(std::vector<NodeID>{});
    QPointer<MidiManager> self(this);
    QMetaObject::invokeMethod(
        this,
        [self, packet, echoOf = std::move(echoOf)]() mutable {
            if (self) self->processMIDIData(packet, MidiDescriptor::anySourceID, std::move(echoOf));
        },
        Qt::QueuedConnection);
}

std::optional<MidiMessage> MidiManager::parse(std::span<const std::uint8_t> packet, std::int32_t sourceID)
{
    // Skip leading data bytes up to the first status byte.
    const auto status = std::find_if(packet.begin(), packet.end(), [](std::uint8_t b) { return b >= 0x80; });
    if (status == packet.end()) return std::nullopt;
    packet = packet.subspan(static_cast<std::size_t>(status - packet.begin()));
    if (packet.size() < 2) return std::nullopt;

    const std::uint8_t s = packet[0];
    const std::uint8_t third = packet.size() > 2 ? packet[2] : 0;
    std::uint8_t value = 0;
    switch (s >> 4) {
    case 0x8:
    case 0x9:
    case 0xB:
    case 0xE: value = third; break;
    case 0xC: value = 0; break;
    default: return std::nullopt;  // aftertouch, channel pressure, system messages
    }
    return MidiMessage{MidiDescriptor{sourceID, s, packet[1]}, value, {}};
}

void MidiManager::processMIDIData(const std::vector<std::uint8_t>& packet, std::int32_t sourceID,
                                  std::vector<NodeID> echoOf)
{
    if (packet.size() < 2) return;
    auto message = parse(packet, sourceID);
    if (!message) return;
    message->echoOf = std::move(echoOf);
    emit messageReceived(*message);
}

}  // namespace vantrel
