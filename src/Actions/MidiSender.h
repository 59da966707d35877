#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace vantrel {

class MidiOutputSystem;

// The application's MIDI output: client and output port "VantrelOutput",
// the system's destinations with their names, a virtual destination
// "Vantrel Output" whose input joins the MIDI input stream, and a virtual
// source "Vantrel Input" that repeats every message sent. Messages go to the
// selected destinations, or to all of them (ours included) when none is.
// Main thread only.
class MidiSender : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool virtualPortEnabled READ virtualPortEnabled NOTIFY virtualPortEnabledChanged)

public:
    struct DestinationEntry {
        std::uint32_t id = 0;
        std::string name;
        friend bool operator==(const DestinationEntry&, const DestinationEntry&) = default;
    };
    // Receives each message that other programs send to "Vantrel Output".
    using VirtualInputHook = std::function<void(const std::vector<std::uint8_t>& message)>;

    static constexpr std::uint8_t defaultVelocity = 64;

    // Sets up the client, the port and both virtual endpoints on `system`.
    explicit MidiSender(MidiOutputSystem& system, QObject* parent = nullptr);
    ~MidiSender() override;

    // Created on the platform's MIDI system on first use (the first MIDI
    // action or destination list); lives until the process ends. Until then
    // neither the client nor the virtual endpoints exist.
    static MidiSender& shared();
    // The shared sender if something has used it; never creates it.
    static MidiSender* existing();
    // Where input arriving at "Vantrel Output" goes (the MIDI input service
    // sets it); without a hook it is dropped. Called on the main thread.
    static void setVirtualInputHook(VirtualInputHook hook);

    void refreshDestinations();
    std::vector<DestinationEntry> getDestinationList() const;

    // Each sends nothing when the channel is not 1-16 or the number is above
    // 127. Data values above 127 are sent as 127.
    void sendCC(std::uint8_t channel, std::uint8_t ccNumber, std::uint8_t value);
    void sendNoteOn(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity = defaultVelocity);
    void sendNoteOff(std::uint8_t channel, std::uint8_t note, std::uint8_t velocity);

    bool hasOutputPort() const { return outputPort_; }
    const std::vector<std::uint32_t>& destinations() const { return destinations_; }
    const std::map<std::uint32_t, std::string>& destinationNames() const { return destinationNames_; }
    std::uint32_t virtualDestination() const { return virtualDestination_; }
    std::uint32_t virtualSource() const { return virtualSource_; }
    bool virtualPortEnabled() const { return virtualPortEnabled_; }

    // Empty: every destination.
    const std::set<std::uint32_t>& selectedDestinations() const { return selectedDestinations_; }
    void setSelectedDestinations(std::set<std::uint32_t> destinations);

signals:
    void virtualPortEnabledChanged(bool enabled);
    void selectedDestinationsChanged();
    void destinationNamesChanged();

private:
    void setUp();
    bool createVirtualDestination(const std::string& name);
    bool createVirtualSource(const std::string& name);
    void setVirtualPortEnabled(bool enabled);
    void sendChannelMessage(std::uint8_t statusNibble, std::uint8_t channel, std::uint8_t number, std::uint8_t value);
    void sendMIDI(std::uint8_t status, std::uint8_t data1, std::uint8_t data2);

    MidiOutputSystem& system_;
    bool client_ = false;
    bool outputPort_ = false;
    std::vector<std::uint32_t> destinations_;
    std::uint32_t virtualDestination_ = 0;
    bool virtualPortEnabled_ = false;
    std::set<std::uint32_t> selectedDestinations_;
    std::map<std::uint32_t, std::string> destinationNames_;
    std::uint32_t virtualSource_ = 0;
};

}  // namespace vantrel
