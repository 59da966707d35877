#include "UI/Inspector/TriggerEditorFixture.h"

#include "Input/MidiManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Support/MidiRoute.h"
#include "UI/Inspector/CancelMidiTriggerEditor.h"
#include "UI/Inspector/LearnMidiButton.h"
#include "UI/Inspector/MidiSourcePicker.h"
#include "UI/Inspector/MidiTriggerEditor.h"
#include "UI/ThemedLabel.h"

#include <QComboBox>

#include <rtmidi/RtMidi.h>

#include <unistd.h>

#include <cstdlib>

namespace vantrel::test {
namespace {

// The MIDI trigger editors in the application's own setting: the shared
// MIDI manager on the real MIDI system (JACK under scripts/test), and
// another program playing into it.
class TriggerEditorsJackTest : public TriggerEditorTest {
protected:
    static void SetUpTestSuite()
    {
        api = MidiApiSelector::preferredApi();
        if (!api) return;
        // Before anything asks for the shared manager, as the application does at start-up.
        Platform::setMidiInput(std::make_unique<RtMidiInputSystem>());
    }

    void SetUp() override
    {
        if (!api) {
            if (std::getenv("VANTREL_TEST_JACK")) FAIL() << "neither ALSA nor the JACK server can be opened";
            GTEST_SKIP() << "no MIDI system (start jackd -d dummy, or use scripts/test)";
        }
        TriggerEditorTest::SetUp();
        previousSink = ConsoleLog::setSink([](const std::string&) {});
        client = "editors-" + std::to_string(getpid());
        keyboard = std::make_unique<OtherMidiProgram>(*api, client, "out");
        MidiManager& manager = MidiManager::shared();
        manager.refreshSources();
        for (const MidiSourceInfo& source : manager.sourceInfos())
            if (MidiPortName::portPart(source.name) == "out" && source.name.rfind(client, 0) == 0) ours = source;
        ASSERT_NE(ours.endpoint, 0u) << "the test port is not listed";
        // Other programs on the same MIDI system may be playing too: the
        // manager listens to ours only.
        manager.connect(ours.endpoint);
        probe = QObject::connect(&manager, &MidiManager::messageReceived, &manager,
                                 [this](const MidiMessage& m) { heard.push_back(m); });
        ASSERT_TRUE(openMidiRoute([this](const std::vector<unsigned char>& bytes) { play(bytes); },
                                  [this](const std::vector<unsigned char>& bytes) { return heardMessage(heard, bytes); }))
            << "the MIDI route never opened";
    }
    void TearDown() override
    {
        if (!api) return;
        QObject::disconnect(probe);
        MidiManager::shared().disconnectAllSources();  // no more packets from RtMidi's thread
        keyboard.reset();
        MidiManager::shared().refreshSources();
        ConsoleLog::setSink(previousSink);
        TriggerEditorTest::TearDown();
    }

    void play(std::vector<unsigned char> bytes) { keyboard->play(std::move(bytes)); }

    static inline std::optional<RtMidi::Api> api;
    ConsoleLog::Sink previousSink;
    std::string client;
    std::unique_ptr<OtherMidiProgram> keyboard;
    MidiSourceInfo ours;
    QMetaObject::Connection probe;
    std::vector<MidiMessage> heard;
};

TEST_F(TriggerEditorsJackTest, TheSourcePickerListsThePlayingProgramByItsStableId)
{
    const NodeID id = add(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Pad", std::nullopt});
    select(id);
    QComboBox* menu = input<MidiTriggerEditor>()->sourcePicker()->menu();
    EXPECT_EQ(menu->itemText(0), QStringLiteral("Any Input"));
    const int index = menu->findText(QString::fromStdString(ours.name));
    ASSERT_GT(index, 0);
    EXPECT_EQ(menu->itemData(index).toInt(), ours.uniqueID);
    menu->setCurrentIndex(index);
    emit menu->activated(index);
    EXPECT_EQ(node(id).kind.get<TriggerDefinition>()->trigger.midi()->sourceID, ours.uniqueID);

    // Another program's port comes and goes.
    auto pads = std::make_unique<OtherMidiProgram>(*api, client + "-pads", "pads");
    MidiManager::shared().refreshSources();
    EXPECT_GT(menu->findText(QString::fromStdString(client + "-pads"), Qt::MatchStartsWith), 0);
    pads.reset();
    MidiManager::shared().refreshSources();
    EXPECT_EQ(menu->findText(QString::fromStdString(client + "-pads"), Qt::MatchStartsWith), -1);
    EXPECT_EQ(menu->currentText(), QString::fromStdString(ours.name));
}

TEST_F(TriggerEditorsJackTest, AMessageFromAnotherProgramIsLearnedInEverySlot)
{
    // One message a slot: a busy machine may stall a client of the MIDI
    // system, so the test plays no more than it needs.
    for (TriggerSlot slot : {TriggerSlot::plain, TriggerSlot::cycle, TriggerSlot::sequence, TriggerSlot::cancel}) {
        SCOPED_TRACE(static_cast<int>(slot));
        const MidiDescriptor drawn{0, 0x90, 60, 10, 100};
        NodeKind kind = TriggerDefinition{drawn, "Pad", std::nullopt};
        if (slot == TriggerSlot::cycle) kind = CycleTriggerDefinition{drawn, "Cycle"};
        if (slot == TriggerSlot::sequence) kind = SequenceTriggerDefinition(drawn, "Seq", 2, 1.0);
        if (slot == TriggerSlot::cancel)
            kind = SequenceTriggerDefinition(KeyCombo{1, 0}, "Seq", 2, 1.0, std::nullopt, drawn);
        const NodeID id = add(std::move(kind));
        select(id);
        LearnMidiButton* learn = slot == TriggerSlot::cancel ? cancelInput<CancelMidiTriggerEditor>()->learnButton()
                                                             : input<MidiTriggerEditor>()->learnButton();
        haptics->played.clear();
        QTest::mouseClick(learn, Qt::LeftButton);
        ASSERT_TRUE(learn->isListening());
        play({0xB2, 0x07, 0x63});
        ASSERT_TRUE(waitFor([&] { return inSlot(id, slot)->midi()->status == 0xB2; }, std::chrono::seconds(30)))
            << "nothing learned";
        const MidiDescriptor learned = *inSlot(id, slot)->midi();
        EXPECT_EQ(learned.sourceID, ours.uniqueID);
        EXPECT_EQ(learned.data1, 7);
        if (slot == TriggerSlot::cancel) {
            EXPECT_EQ(learned.valueMin, std::nullopt);
            EXPECT_EQ(learned.valueMax, std::nullopt);
            EXPECT_EQ(cancelInput<CancelMidiTriggerEditor>()->mappedLine()->text(),
                      QStringLiteral("Mapped: Ch 3 CC/Note 7"));
        } else {
            EXPECT_EQ(learned.valueMin, 10);
            EXPECT_EQ(learned.valueMax, 100);
            EXPECT_EQ(input<MidiTriggerEditor>()->sourcePicker()->menu()->currentText(),
                      QString::fromStdString(ours.name));
        }
        EXPECT_EQ(feedbackCount(), 1u);
        EXPECT_FALSE(learn->isListening());
    }
}

}  // namespace
}  // namespace vantrel::test
