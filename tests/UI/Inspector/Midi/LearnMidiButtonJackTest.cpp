#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/LearnedInput.h"

#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Support/MidiRoute.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <rtmidi/RtMidi.h>

#include <unistd.h>

#include <cstdlib>

namespace vantrel {
namespace {

using test::waitFor;

// Against the real MIDI system (JACK under scripts/test): another program
// plays into the application's input, and the button in a window of ours
// listens to it.
class LearnMidiButtonJackTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        api = MidiApiSelector::preferredApi();
        if (!api) {
            if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "neither ALSA nor the JACK server can be opened";
            GTEST_SKIP() << "no MIDI system (start jackd -d dummy, or use scripts/test)";
        }
        previousSink = ConsoleLog::setSink([](const std::string&) {});
        client = "learn-" + std::to_string(getpid());
        keyboard = std::make_unique<test::OtherMidiProgram>(*api, client, "out");

        system = std::make_unique<RtMidiInputSystem>();
        manager = std::make_unique<MidiManager>(*system, 0);
        for (const std::uint32_t source : manager->sources()) {
            const std::string& name = manager->sourceNames().at(source);
            if (MidiPortName::portPart(name) == "out" && name.rfind(client, 0) == 0) endpoint = source;
        }
        ASSERT_NE(endpoint, 0u) << "the test port is not listed";
        // Other programs on the same MIDI system may be playing too: the
        // manager listens to ours only.
        manager->connect(endpoint);
        ASSERT_TRUE(manager->connectedSources().contains(endpoint));
        QObject::connect(manager.get(), &MidiManager::messageReceived, manager.get(), [this](const MidiMessage& m) {
            ++arrived;
            heard.push_back(m);
        });
        ASSERT_TRUE(test::openMidiRoute([this](const std::vector<unsigned char>& bytes) { play(bytes); },
                                        [this](const std::vector<unsigned char>& bytes) {
                                            return test::heardMessage(heard, bytes);
                                        }))
            << "the MIDI route never opened";
        arrived = 0;

        auto* layout = new QVBoxLayout(&window);
        button = new LearnMidiButton(*manager, &window);
        layout->addWidget(button);
        recorded.watch(button);
        window.show();
    }
    void TearDown() override
    {
        if (manager) manager->disconnectAllSources();  // no more packets from RtMidi's thread
        if (api) ConsoleLog::setSink(previousSink);
    }

    void play(std::vector<unsigned char> bytes) { keyboard->play(std::move(bytes)); }

    std::optional<RtMidi::Api> api;
    ConsoleLog::Sink previousSink;
    std::string client;
    std::unique_ptr<test::OtherMidiProgram> keyboard;
    std::unique_ptr<RtMidiInputSystem> system;
    std::unique_ptr<MidiManager> manager;
    std::uint32_t endpoint = 0;
    int arrived = 0;
    std::vector<MidiMessage> heard;
    QWidget window;
    LearnMidiButton* button = nullptr;
    test::LearnedInput recorded;
    std::vector<MidiMessage>& learned = recorded.messages;
};

TEST_F(LearnMidiButtonJackTest, ANoteFromAnotherProgramIsLearnedWhole)
{
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(button->isListening());
    play({0x93, 0x3C, 0x64});
    ASSERT_TRUE(waitFor([&] { return !learned.empty(); })) << "nothing learned";
    play({0x94, 0x3E, 0x22});  // listening has ended
    ASSERT_TRUE(waitFor([&] { return arrived == 2; }));
    QCoreApplication::processEvents();

    ASSERT_EQ(learned.size(), 1u);
    EXPECT_EQ(learned[0].descriptor.sourceID, static_cast<std::int32_t>(endpoint));  // the port's stable id
    EXPECT_EQ(learned[0].descriptor.status, 0x93);
    EXPECT_EQ(learned[0].descriptor.data1, 0x3C);
    EXPECT_EQ(learned[0].value, 0x64);
    EXPECT_FALSE(button->isListening());
}

TEST_F(LearnMidiButtonJackTest, AHiddenButtonLearnsNothing)
{
    QTest::mouseClick(button, Qt::LeftButton);
    window.hide();
    play({0xB0, 0x07, 0x40});
    ASSERT_TRUE(waitFor([&] { return arrived == 1; }));
    QCoreApplication::processEvents();
    EXPECT_TRUE(learned.empty());
    EXPECT_FALSE(button->isListening());
}

}  // namespace
}  // namespace vantrel
