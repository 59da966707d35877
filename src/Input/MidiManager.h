#pragma once

#include "Core/MidiMessage.h"
#include "Input/MidiSourceInfo.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace vantrel {

class MidiInputSystem;

// The application's MIDI input: lists the system's sources, connects to
// all of them (or one), and turns the channel message at the start of each
// packet into a MidiMessage on `messageReceived`. Packets are copied on the
// MIDI thread and parsed on the main thread. Main thread only otherwise.
class MidiManager : public QObject {
    Q_OBJECT

public:
    static constexpr std::uint32_t allSourcesEndpoint = 0xFFFFFFFF;

    // Our own virtual source, 0 while there is none; asked at every listing.
    using OwnSource = std::function<std::uint32_t()>;

    // Sets up the client "Vantrel" with the input port "VantrelInput" and
    // lists the sources; connects nothing yet. `ownSource`: our own virtual
    // source, which mirrors what we send and is never listened to.
    MidiManager(MidiInputSystem& system, OwnSource ownSource, QObject* parent = nullptr);
    MidiManager(MidiInputSystem& system, std::uint32_t ownSource, QObject* parent = nullptr)
        : MidiManager(system, OwnSource([ownSource] { return ownSource; }), parent)
    {
    }
    // On the platform's MIDI input, created on first use; also takes the
    // input that reaches our own virtual destination. It does not create the
    // MIDI output: that waits for its own first use.
    static MidiManager& shared();

    void refreshSources();
    void connect(std::uint32_t endpoint);
    void connectToAllSources();
    void disconnectAllSources();

    // MIDI that arrived at our own virtual destination (main thread): parsed
    // like any other packet, with source id 0. Our own output coming back
    // carries the chains that sent it.
    void handleVirtualInput(const std::vector<std::uint8_t>& packet);

    // The message at the start of a packet, or none: aftertouch, channel
    // pressure and system messages give nothing, as do packets shorter than
    // two bytes; leading data bytes are skipped.
    static std::optional<MidiMessage> parse(std::span<const std::uint8_t> packet, std::int32_t sourceID);

    const std::vector<std::uint32_t>& sources() const { return sources_; }
    const std::map<std::uint32_t, std::string>& sourceNames() const { return sourceNames_; }
    const std::vector<MidiSourceInfo>& sourceInfos() const { return sourceInfos_; }
    const std::set<std::uint32_t>& connectedSources() const { return connected_; }
    bool isListeningToAllSources() const { return listeningToAll_; }

signals:
    void messageReceived(const vantrel::MidiMessage& message);
    void sourcesChanged();

private:
    void processMIDIData(const std::vector<std::uint8_t>& packet, std::int32_t sourceID, std::vector<NodeID> echoOf);
    std::int32_t uniqueIDOf(std::uint32_t endpoint) const;
    std::string nameOf(std::uint32_t endpoint) const;

    MidiInputSystem& system_;
    OwnSource ownSource_;
    std::vector<std::uint32_t> sources_;
    std::map<std::uint32_t, std::string> sourceNames_;
    std::map<std::uint32_t, std::int32_t> uniqueIDs_;
    std::vector<MidiSourceInfo> sourceInfos_;
    std::set<std::uint32_t> connected_;
    bool listeningToAll_ = false;
};

}  // namespace vantrel
