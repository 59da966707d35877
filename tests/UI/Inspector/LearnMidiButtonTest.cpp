#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/LearnedInput.h"

#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <array>

namespace vantrel {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Two sources of the in-memory MIDI system, connected, and the button in a
// window of ours.
class LearnMidiButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        previousSink = ConsoleLog::setSink([](const std::string&) {});
        system.listedSources = {{10, std::string("Keys"), 1010}, {11, std::string("Pads"), 1011}};
        manager = std::make_unique<MidiManager>(system, 0);
        manager->connectToAllSources();
        auto* layout = new QVBoxLayout(&window);
        button = new LearnMidiButton(*manager, &window);
        layout->addWidget(button);
        recorded.watch(button);
        window.show();
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    // The manager parses on a later turn, the button hands over on the next.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    }
    void click() { QTest::mouseClick(button, Qt::LeftButton); }

    ConsoleLog::Sink previousSink;
    MemoryMidiInputSystem system;
    std::unique_ptr<MidiManager> manager;
    QWidget window;
    LearnMidiButton* button = nullptr;
    test::LearnedInput recorded;
    std::vector<MidiMessage>& learned = recorded.messages;
};

TEST_F(LearnMidiButtonTest, TheFirstMessageFromAnySourceIsHandedOverWhole)
{
    struct Case {
        std::uint32_t source;
        Bytes packet;
        std::int32_t sourceID;
        std::array<int, 3> message;  // status, data 1, value
    };
    const Case cases[] = {
        {11, {0x93, 0x3C, 0x64}, 1011, {0x93, 0x3C, 0x64}},  // note on, channel 4
        {10, {0x8F, 0x40, 0x00}, 1010, {0x8F, 0x40, 0x00}},
        {10, {0xB2, 0x07, 0x7F}, 1010, {0xB2, 0x07, 0x7F}},
        {11, {0xC5, 0x09}, 1011, {0xC5, 0x09, 0}},  // a program change has value 0
        {10, {0xE0, 0x00, 0x40}, 1010, {0xE0, 0x00, 0x40}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message[0]);
        learned.clear();
        click();
        EXPECT_EQ(button->text(), QStringLiteral("Listening\u2026"));
        system.deliver(c.source, c.packet);
        settle();
        ASSERT_EQ(learned.size(), 1u);
        EXPECT_EQ(learned[0].descriptor.sourceID, c.sourceID);
        EXPECT_EQ(learned[0].descriptor.status, c.message[0]);
        EXPECT_EQ(learned[0].descriptor.data1, c.message[1]);
        EXPECT_EQ(learned[0].value, c.message[2]);
        EXPECT_FALSE(learned[0].descriptor.valueMin || learned[0].descriptor.valueMax);
        EXPECT_FALSE(button->isListening());
        EXPECT_EQ(button->text(), QStringLiteral("Learn"));
    }
}

TEST_F(LearnMidiButtonTest, OnlyChannelMessagesEndTheListeningAndABurstGivesOne)
{
    click();
    system.deliver(10, {0xA0, 0x3C, 0x10});  // aftertouch
    system.deliver(10, {0xD0, 0x40});        // channel pressure
    system.deliver(10, {0xF8});              // clock
    settle();
    EXPECT_TRUE(learned.empty());
    EXPECT_TRUE(button->isListening());

    system.deliver(10, {0x90, 0x3C, 0x64});
    system.deliver(11, {0x91, 0x3E, 0x50});
    settle();
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].descriptor.data1, 0x3C);
}

TEST_F(LearnMidiButtonTest, MidiSentToOurOwnDestinationIsLearnedWithSourceZero)
{
    click();
    manager->handleVirtualInput({0x95, 0x24, 0x70});
    settle();
    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].descriptor.sourceID, 0);
    EXPECT_EQ(learned[0].descriptor.status, 0x95);
}

TEST_F(LearnMidiButtonTest, ASecondClickHidingOrDestroyingEndsListeningWithNothingLearned)
{
    click();
    click();
    EXPECT_FALSE(button->isListening());
    system.deliver(10, {0x90, 0x3C, 0x64});
    settle();
    EXPECT_TRUE(learned.empty());

    // The node was deselected or the window closed: a message much later
    // must not rewrite anything.
    click();
    window.hide();
    EXPECT_FALSE(button->isListening());
    system.deliver(10, {0x90, 0x3C, 0x64});
    settle();
    EXPECT_TRUE(learned.empty());
    window.show();
    EXPECT_EQ(button->text(), QStringLiteral("Learn"));

    click();
    system.deliver(10, {0x90, 0x3C, 0x64});
    QCoreApplication::processEvents();  // parsed and captured, not yet handed over
    delete button;
    settle();
    EXPECT_TRUE(learned.empty());
}

}  // namespace
}  // namespace vantrel
