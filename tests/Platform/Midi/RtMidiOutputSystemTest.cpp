#include "Actions/MidiSender.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiJack.h"
#include "Platform/Midi/RtMidiOutputSystem.h"
#include "Support/MidiRoute.h"
#include "Support/WaitFor.h"

#include <QCoreApplication>

#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <unistd.h>

using namespace vantrel;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;

namespace {

// Collects what an RtMidi input port receives, on RtMidi's thread. Its
// port is closed the way that is safe on JACK (see RtMidiJack.h).
class Listener {
public:
    Listener(RtMidi::Api api, const std::string& client) : input_(api, client)
    {
        input_.setCallback(
            [](double, std::vector<unsigned char>* message, void* self) {
                auto* listener = static_cast<Listener*>(self);
                const std::lock_guard lock(listener->mutex_);
                listener->received_.emplace_back(message->begin(), message->end());
            },
            this);
    }
    ~Listener() { deactivateBeforeClosing(input_); }
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    RtMidiIn& input() { return input_; }
    std::vector<Bytes> received()
    {
        const std::lock_guard lock(mutex_);
        return received_;
    }

private:
    RtMidiIn input_;
    std::mutex mutex_;
    std::vector<Bytes> received_;
};

using test::waitFor;

// Runs against the real MIDI system: JACK under scripts/test (which sets
// VANTREL_TEST_JACK), or a desktop's ALSA sequencer.
class RtMidiOutputSystemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto selected = MidiApiSelector::preferredApi();
        if (!selected) {
            if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "neither ALSA nor the JACK server can be opened";
            GTEST_SKIP() << "no MIDI system (start jackd -d dummy, or use scripts/test)";
        }
        api = *selected;
        tag = std::to_string(getpid());
    }

    std::uint32_t destinationNamed(const MidiSender& sender, const std::string& port) const
    {
        for (const auto& entry : sender.getDestinationList())
            if (MidiPortName::portPart(entry.name) == port) return entry.id;
        return 0;
    }

    RtMidi::Api api = RtMidi::UNSPECIFIED;
    std::string tag;
};

TEST_F(RtMidiOutputSystemTest, ControlChangeReachesTheChosenPort)
{
    Listener listener(api, "VantrelTestListener" + tag);
    listener.input().openVirtualPort("Listener " + tag);
    Listener bystander(api, "VantrelTestBystander" + tag);
    bystander.input().openVirtualPort("Bystander " + tag);

    RtMidiOutputSystem system;
    MidiSender sender(system);
    ASSERT_TRUE(sender.hasOutputPort());
    const std::uint32_t id = destinationNamed(sender, "Listener " + tag);
    ASSERT_NE(id, 0u);

    sender.setSelectedDestinations({id});
    sender.sendCC(1, 7, 100);
    ASSERT_TRUE(waitFor([&] { return !listener.received().empty(); }));
    EXPECT_THAT(listener.received(), ElementsAre(Bytes{0xB0, 7, 100}));
    // A marker to the bystander: had the first message gone there too, it
    // would have come before the marker.
    const std::uint32_t bystanderId = destinationNamed(sender, "Bystander " + tag);
    ASSERT_NE(bystanderId, 0u);
    sender.setSelectedDestinations({bystanderId});
    sender.sendCC(1, 8, 1);
    ASSERT_TRUE(waitFor([&] { return !bystander.received().empty(); }));
    EXPECT_THAT(bystander.received(), ElementsAre(Bytes{0xB0, 8, 1}));
}

TEST_F(RtMidiOutputSystemTest, WithNoChoiceEveryDestinationGetsItOursIncludedAndItIsMirrored)
{
    Listener listener(api, "VantrelTestListener" + tag);
    listener.input().openVirtualPort("Listener " + tag);

    RtMidiOutputSystem system;
    std::vector<Bytes> cameBack;
    MidiSender::setVirtualInputHook([&](const Bytes& message) { cameBack.push_back(message); });
    MidiSender sender(system);
    ASSERT_TRUE(sender.virtualPortEnabled());
    EXPECT_EQ(destinationNamed(sender, "Vantrel Output"), sender.virtualDestination());

    // Someone listening to our virtual source "Vantrel Input".
    Listener monitor(api, "VantrelTestMonitor" + tag);
    unsigned source = 0;
    while (source < monitor.input().getPortCount() &&
           MidiPortName::portPart(monitor.input().getPortName(source)) != "Vantrel Input")
        ++source;
    ASSERT_LT(source, monitor.input().getPortCount());
    const std::string sourceName = monitor.input().getPortName(source);
    monitor.input().openPort(source, "Monitor");
    // Its connection carries data once the server runs it.
    if (api == RtMidi::UNIX_JACK) {
        ASSERT_TRUE(JackCycleWaiter().waitForConnection(
            sourceName, [](const std::string& other) { return MidiPortName::portPart(other) == "Monitor"; },
            test::eventDeadline));
    }

    sender.sendNoteOn(2, 60, 90);
    const Bytes expected{0x91, 60, 90};
    EXPECT_TRUE(waitFor([&] {
        return !listener.received().empty() && !cameBack.empty() && !monitor.received().empty();
    }));
    MidiSender::setVirtualInputHook(nullptr);
    EXPECT_THAT(listener.received(), ElementsAre(expected));
    EXPECT_THAT(cameBack, ElementsAre(expected));
    EXPECT_THAT(monitor.received(), ElementsAre(expected));
}

TEST(MidiPortName, AlsaAddressesAreLeftOutOfIds)
{
    EXPECT_EQ(MidiPortName::stable("Synth:Synth MIDI 1 128:0"), "Synth:Synth MIDI 1");
    EXPECT_EQ(MidiPortName::stable("VantrelOutput-01:Vantrel Output"), "VantrelOutput-01:Vantrel Output");
    EXPECT_EQ(MidiPortName::stable("Odd name 12:x"), "Odd name 12:x");
    EXPECT_EQ(MidiPortName::portPart("Synth:Synth MIDI 1 128:0"), "Synth MIDI 1");
    EXPECT_EQ(MidiPortName::endpointId("Synth:Synth MIDI 1 128:0"), MidiPortName::endpointId("Synth:Synth MIDI 1 130:0"));
    EXPECT_NE(MidiPortName::endpointId(""), 0u);
}

}  // namespace
