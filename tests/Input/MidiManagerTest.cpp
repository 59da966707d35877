#include "Actions/MidiEchoLedger.h"
#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

using namespace vantrel;

TEST(MidiParser, ChannelMessagesByteForByte)
{
    struct Case {
        std::vector<std::uint8_t> bytes;
        std::optional<std::array<int, 3>> message;  // status, data1, value
    };
    const Case cases[] = {
        {{0x90, 0x3C, 0x64}, {{0x90, 0x3C, 0x64}}},
        {{0x90, 0x3C, 0x00}, {{0x90, 0x3C, 0x00}}},  // a note-on of velocity 0 stays a note-on
        {{0x8F, 0x3C, 0x10}, {{0x8F, 0x3C, 0x10}}},
        {{0xC5, 0x07}, {{0xC5, 0x07, 0}}},
        {{0xC5, 0x07, 0x55}, {{0xC5, 0x07, 0}}},       // the program is data 1
        {{0xE0, 0x00, 0x40}, {{0xE0, 0x00, 0x40}}},   // pitch bend halves are not combined
        {{0xB0, 0x07}, {{0xB0, 0x07, 0}}},
        {{0xA0, 0x3C, 0x10}, std::nullopt},
        {{0xD0, 0x40}, std::nullopt},
        {{0xF8}, std::nullopt},
        {{0xF0, 0x7E, 0x7F, 0xF7}, std::nullopt},
        {{0x3C, 0x64, 0x80, 0x3C, 0x00}, {{0x80, 0x3C, 0x00}}},
        {{0x40, 0x90}, std::nullopt},
        {{0x40, 0x41}, std::nullopt},
        {{0x90}, std::nullopt},
        {{}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto message = MidiManager::parse(c.bytes, 77);
        ASSERT_EQ(message.has_value(), c.message.has_value()) << c.bytes.size();
        if (!message) continue;
        EXPECT_EQ(message->descriptor.sourceID, 77);
        EXPECT_EQ(message->descriptor.status, (*c.message)[0]);
        EXPECT_EQ(message->descriptor.data1, (*c.message)[1]);
        EXPECT_EQ(message->value, (*c.message)[2]);
        EXPECT_FALSE(message->descriptor.valueMin);
        EXPECT_FALSE(message->descriptor.valueMax);
    }
}

namespace {

class MidiManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
        system.listedSources = {
            {10, std::string("Beta Keys"), 1010},
            {11, std::nullopt, 1011},
            {12, std::string("alpha pads"), 1012},
            {13, std::string("VantrelOutput:Vantrel Input"), 1013},  // our own virtual source
            {14, std::string("VantrelOutput-02:Vantrel Input"), 1014},  // the same, renamed by the MIDI system
        };
    }
    void TearDown() override { ConsoleLog::setSink({}); }

    void listen(MidiManager& manager)
    {
        QObject::connect(&manager, &MidiManager::messageReceived, &manager,
                         [this](const MidiMessage& m) { received.push_back(m); });
    }

    MemoryMidiInputSystem system;
    std::vector<std::string> lines;
    std::vector<MidiMessage> received;
};

}  // namespace

TEST_F(MidiManagerTest, ListsSourcesSortedByNameWithoutOurOwn)
{
    MidiManager manager(system, 13);
    EXPECT_EQ(manager.sources(), (std::vector<std::uint32_t>{10, 11, 12}));
    EXPECT_EQ(manager.sourceNames().at(11), "Unknown Device");
    ASSERT_EQ(manager.sourceInfos().size(), 3u);
    EXPECT_EQ(manager.sourceInfos()[0].name, "alpha pads");
    EXPECT_EQ(manager.sourceInfos()[1].name, "Beta Keys");
    EXPECT_EQ(manager.sourceInfos()[0].uniqueID, 1012);
    EXPECT_TRUE(manager.connectedSources().empty());  // creation connects nothing
    EXPECT_EQ(lines.front(), "✅ MIDI setup complete");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "🎹 Found 3 MIDI sources"), lines.end());
}

TEST_F(MidiManagerTest, ConnectsToAllAndCarriesEachSourcesId)
{
    system.connectStatus[11] = -7;
    MidiManager manager(system, 13);
    listen(manager);
    manager.connectToAllSources();
    EXPECT_EQ(manager.connectedSources(), (std::set<std::uint32_t>{10, 12}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "❌ Failed to connect to MIDI source 11: -7"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "✅ Listening to MIDI source: Beta Keys"), lines.end());

    system.deliver(10, {0x90, 0x3C, 0x64});
    system.deliver(12, {});  // an empty packet is skipped
    system.deliver(12, {0xB0, 0x07, 0x11});
    EXPECT_TRUE(received.empty());  // handed over, not parsed on the MIDI thread
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].descriptor.sourceID, 1010);
    EXPECT_EQ(received[1].descriptor.sourceID, 1012);
    EXPECT_EQ(received[1].value, 0x11);
}

TEST_F(MidiManagerTest, NoSourcesStillRemembersListeningToAll)
{
    system.listedSources.clear();
    MidiManager manager(system, 0);
    manager.connectToAllSources();
    EXPECT_TRUE(manager.isListeningToAllSources());
    EXPECT_EQ(lines.back(), "⚠️ No MIDI sources available to connect.");
    system.listedSources = {{20, std::string("Late"), 2020}};
    manager.refreshSources();  // reconnects all
    EXPECT_EQ(manager.connectedSources(), (std::set<std::uint32_t>{20}));
    EXPECT_NE(std::find(lines.begin(), lines.end(), "🎹 Found 1 MIDI source"), lines.end());
}

TEST_F(MidiManagerTest, ConnectingOneSourceDropsTheOthers)
{
    MidiManager manager(system, 13);
    manager.connectToAllSources();
    manager.connect(12);
    EXPECT_EQ(manager.connectedSources(), (std::set<std::uint32_t>{12}));
    EXPECT_FALSE(manager.isListeningToAllSources());
    EXPECT_EQ(lines.back(), "✅ Connected to MIDI source: alpha pads");
    manager.connect(MidiManager::allSourcesEndpoint);
    EXPECT_TRUE(manager.isListeningToAllSources());
}

TEST_F(MidiManagerTest, VirtualInputHasSourceZeroAndCarriesItsEchoCause)
{
    MidiManager manager(system, 13);
    listen(manager);
    const NodeID chain;
    {
        const MidiEchoLedger::Scope scope({chain});
        MidiEchoLedger::shared().noteSentToOwnDestination(std::vector<std::uint8_t>{0xB0, 7, 64});
    }
    manager.handleVirtualInput({0xB0, 7, 64});  // our own, coming back
    manager.handleVirtualInput({0xB0, 7, 64});  // another program's, same bytes
    QCoreApplication::processEvents();
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].descriptor.sourceID, 0);
    EXPECT_EQ(received[0].echoOf, (std::vector<NodeID>{chain}));
    EXPECT_TRUE(received[1].echoOf.empty());
}
