#include "Actions/MidiSender.h"

#include "ActionTestSupport.h"
#include "Platform/MidiEndpointId.h"

#include <gmock/gmock.h>

using namespace vantrel;
using testing::ElementsAre;
using Bytes = std::vector<std::uint8_t>;
using Message = MemoryMidiOutputSystem::Message;

namespace {

const std::uint32_t synth = 101;
const std::uint32_t ownDestination = MidiEndpointId::fromName("Vantrel Output");
const std::uint32_t ownSource = MidiEndpointId::fromName("Vantrel Input");

// Each test makes its own sender on its own in-memory MIDI system.
class MidiSenderTest : public ::testing::Test {
protected:
    MidiSenderTest() { system.externalDestinations = {{synth, "Synth"}}; }

    std::unique_ptr<MidiSender> makeSender() { return std::make_unique<MidiSender>(system); }

    MemoryMidiOutputSystem system;
    test::ConsoleCapture console;
};

TEST_F(MidiSenderTest, CreationMakesClientPortAndBothVirtualEndpoints)
{
    const auto sender = makeSender();
    EXPECT_THAT(system.createdNames, ElementsAre("VantrelOutput", "VantrelOutput", "Vantrel Output", "Vantrel Input"));
    EXPECT_TRUE(sender->virtualPortEnabled());
    EXPECT_EQ(sender->virtualDestination(), ownDestination);
    EXPECT_EQ(sender->virtualSource(), ownSource);
    EXPECT_THAT(sender->getDestinationList(),
                ElementsAre(MidiSender::DestinationEntry{synth, "Synth"},
                            MidiSender::DestinationEntry{ownDestination, "Vantrel Output"}));
    EXPECT_THAT(console.lines, ElementsAre("✅ Created virtual MIDI destination: Vantrel Output",
                                           "✅ Created virtual MIDI source: Vantrel Input"));
}

TEST_F(MidiSenderTest, WithNoSelectionEveryDestinationGetsItAndItIsMirrored)
{
    const auto sender = makeSender();
    std::vector<Bytes> backAsInput;
    MidiSender::setVirtualInputHook([&](const Bytes& message) { backAsInput.push_back(message); });
    sender->sendCC(1, 7, 100);
    MidiSender::setVirtualInputHook(nullptr);

    const Bytes bytes{0xB0, 7, 100};
    EXPECT_THAT(system.sent, ElementsAre(Message{synth, bytes}, Message{ownDestination, bytes}));
    EXPECT_THAT(system.published, ElementsAre(Message{ownSource, bytes}));
    EXPECT_THAT(backAsInput, ElementsAre(bytes));
}

TEST_F(MidiSenderTest, WhatOtherProgramsSendToVantrelOutputReachesTheHook)
{
    const auto sender = makeSender();
    system.injectIntoVirtualDestination({0x90, 1, 2});  // no hook yet: dropped
    std::vector<Bytes> received;
    MidiSender::setVirtualInputHook([&](const Bytes& message) { received.push_back(message); });
    system.injectIntoVirtualDestination({0xB3, 4, 5});
    MidiSender::setVirtualInputHook(nullptr);
    EXPECT_THAT(received, ElementsAre(Bytes{0xB3, 4, 5}));
}

TEST_F(MidiSenderTest, SelectionSendsOnlyToListedDestinationsInListOrder)
{
    system.externalDestinations = {{synth, "Synth"}, {202, "Drums"}};
    const auto sender = makeSender();
    sender->setSelectedDestinations({202, synth, 999});
    sender->sendNoteOn(1, 60);
    EXPECT_THAT(system.sent, ElementsAre(Message{synth, {0x90, 60, 64}}, Message{202, {0x90, 60, 64}}));
}

TEST_F(MidiSenderTest, SelectionOfVanishedDestinationSendsNothingAnywhere)
{
    const auto sender = makeSender();
    sender->setSelectedDestinations({999});
    console.lines.clear();
    sender->sendCC(1, 1, 1);
    EXPECT_TRUE(system.sent.empty());
    EXPECT_TRUE(system.published.empty());
    EXPECT_THAT(console.lines, ElementsAre("⚠️ MidiSender: No destinations available"));
}

TEST_F(MidiSenderTest, ChannelAndNumberOutOfRangeSendNothingAndSayNothing)
{
    const auto sender = makeSender();
    console.lines.clear();
    sender->sendCC(0, 7, 1);
    sender->sendCC(17, 7, 1);
    sender->sendCC(1, 128, 1);
    sender->sendNoteOn(1, 128);
    sender->sendNoteOff(255, 1, 0);
    EXPECT_TRUE(system.sent.empty());
    EXPECT_TRUE(console.lines.empty());
}

TEST_F(MidiSenderTest, StatusBytesAndDataBytesStayInRange)
{
    system.externalDestinations.clear();
    const auto sender = makeSender();
    sender->sendCC(16, 7, 1);
    sender->sendNoteOn(2, 60, 200);
    sender->sendNoteOff(16, 60, 255);
    EXPECT_THAT(system.sent, ElementsAre(Message{ownDestination, {0xBF, 7, 1}}, Message{ownDestination, {0x91, 60, 127}},
                                         Message{ownDestination, {0x8F, 60, 127}}));
}

TEST_F(MidiSenderTest, DestinationListSkipsZeroAndDuplicatesAndNamesUnnamed)
{
    system.externalDestinations = {{synth, "Synth"}, {0, "Broken"}, {synth, "Synth again"}, {303, std::nullopt}};
    const auto sender = makeSender();
    EXPECT_THAT(sender->getDestinationList(),
                ElementsAre(MidiSender::DestinationEntry{synth, "Synth"},
                            MidiSender::DestinationEntry{303, "Unknown Destination 3"},
                            MidiSender::DestinationEntry{ownDestination, "Vantrel Output"}));
}

TEST_F(MidiSenderTest, FailedSendIsReportedAndOthersStillGetIt)
{
    const auto sender = makeSender();
    system.sendStatus[synth] = -50;
    system.publishStatus = 7;
    console.lines.clear();
    sender->sendCC(1, 2, 3);
    EXPECT_THAT(system.sent, ElementsAre(Message{ownDestination, {0xB0, 2, 3}}));
    EXPECT_THAT(console.lines, ElementsAre("❌ MidiSender: Failed to send MIDI to destination 101: -50",
                                           "❌ MidiSender: Failed to send to virtual source: 7"));
}

TEST_F(MidiSenderTest, WithoutClientEverySendSaysThePortIsMissing)
{
    system.clientStatus = -1;
    const auto sender = makeSender();
    EXPECT_FALSE(sender->hasOutputPort());
    sender->sendCC(1, 7, 1);
    sender->sendNoteOn(1, 7);
    EXPECT_TRUE(system.sent.empty());
    EXPECT_THAT(console.lines, ElementsAre("❌ MidiSender: Output port not initialized",
                                           "❌ MidiSender: Output port not initialized"));
}

TEST_F(MidiSenderTest, FailedVirtualEndpointsAreReportedAndLeftOut)
{
    system.virtualDestinationStatus = -10;
    system.virtualSourceStatus = -11;
    const auto sender = makeSender();
    EXPECT_FALSE(sender->virtualPortEnabled());
    EXPECT_THAT(console.lines, ElementsAre("❌ Failed to create virtual MIDI destination: -10",
                                           "❌ Failed to create virtual MIDI source: -11"));
    sender->sendCC(1, 7, 1);
    EXPECT_THAT(system.sent, ElementsAre(Message{synth, {0xB0, 7, 1}}));
    EXPECT_TRUE(system.published.empty());
}

TEST_F(MidiSenderTest, ReleasingTheSenderDisposesItsVirtualEndpoints)
{
    makeSender().reset();
    EXPECT_THAT(system.disposed, ElementsAre(ownDestination, ownSource));
}

}  // namespace
