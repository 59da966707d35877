#include "UI/Inspector/ActionEditorFixture.h"

#include "Core/ModifierFlags.h"
#include "UI/Inspector/ActionUIType.h"
#include "UI/Inspector/ClickAtPositionActionEditor.h"
#include "UI/Inspector/KeyActionEditor.h"
#include "UI/Inspector/KeyNameLabel.h"
#include "UI/Inspector/LearnKeyboardButton.h"
#include "UI/Inspector/LearnMouseMoveButton.h"
#include "UI/Inspector/LearnMousePositionButton.h"
#include "UI/Inspector/MidiCCActionEditor.h"
#include "UI/Inspector/MidiNoteActionEditor.h"
#include "UI/Inspector/ModifierFlagButton.h"
#include "UI/Inspector/ModifierSection.h"
#include "UI/Inspector/MouseClickActionEditor.h"
#include "UI/Inspector/MoveMouseActionEditor.h"
#include "UI/Inspector/RotateToCCActionEditor.h"
#include "UI/Inspector/ScrollToCCActionEditor.h"
#include "UI/Inspector/ThemedCheckBox.h"
#include "UI/Inspector/TypeTextActionEditor.h"
#include "UI/SegmentedPicker.h"
#include "UI/Settings/ProminentButton.h"
#include "UI/ThemedLabel.h"
#include "Support/FixedStartingApplications.h"
#include "Support/WaitFor.h"

#include <QPlainTextEdit>
#include <QWheelEvent>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;
using O = OutputType;

class ActionFieldsTest : public ActionEditorTest {
protected:
    static bool showsText(const QWidget& widget, const QString& text)
    {
        const auto labels = widget.findChildren<QLabel*>();
        return std::any_of(labels.begin(), labels.end(), [&text](const QLabel* label) { return label->text() == text; });
    }
};

TEST_F(ActionFieldsTest, TheTypeMenuOffersTheThirteenActionsAndShowsTheNodes)
{
    selectAction(O::MidiNoteOn{5, 61, std::nullopt});
    const QStringList expected{"Key",        "Type Text",        "Launch App", "Open Folder", "Mouse Click",
                               "Click @ Position", "Move Mouse", "MIDI CC",    "Note On",     "Note Off",
                               QString::fromUtf8("Scroll \u2192 CC"), QString::fromUtf8("Rotate \u2192 CC"),
                               "Show Petal"};
    EXPECT_EQ(rows(actionEditor().typePicker()), expected);
    EXPECT_EQ(actionEditor().typePicker()->currentText(), QStringLiteral("Note On"));
    EXPECT_EQ(actionEditor().typePicker()->accessibleName(), QStringLiteral("Action type"));
    EXPECT_EQ(actionEditor().testButton()->accessibleName(), QStringLiteral("Test action"));
}

TEST_F(ActionFieldsTest, EachTypeWritesItsDefaultAndKeepsTheNameAndDestinations)
{
    const FixedStartingApplications desktop;  // "Launch App" starts with its web browser
    const Uuid defaultPetal = PetalStore::shared().ensureDefaultPetal().id;
    const std::vector<O> defaults{
        O::Key{KeyCombo{0, 0}},
        O::TypeText{"", 5},
        O::LaunchApp{"firefox-esr", "Firefox ESR"},
        O::OpenFinderPath{"~/Documents"},
        O::MouseClick{O::MouseButton::left},
        O::MouseClickAtPosition{400, 400, O::MouseButton::left, 0},
        O::MouseMoveToPosition{400, 400},
        O::MidiCC{1, 74, std::nullopt},
        O::MidiNoteOn{1, 60, 100},
        O::MidiNoteOff{1, 60, 0},  // present, not absent
        O::MidiScrollWheelToCC{1, 10, 0},
        O::RotateGestureToCC{1, 71, false},
        O::ShowPetal{defaultPetal, PetalPresentationMode::adaptive, PetalCursorAnchor::currentCursor, true, false},
    };
    // From a node of another type each time, as the user switches around.
    const NodeID id = selectAction(O::MidiNoteOn{5, 61, 90}, {7});
    for (std::size_t i = 0; i < defaults.size(); ++i) {
        const ActionUIType type = ActionUITypes::allCases()[i];
        SCOPED_TRACE(std::string(ActionUITypes::label(type)));
        if (ActionUITypes::of(output(id)) == type) pick(actionEditor().typePicker(), QStringLiteral("Key"));
        haptics->played.clear();
        pick(actionEditor().typePicker(), QString::fromUtf8(ActionUITypes::label(type).data()));
        EXPECT_EQ(output(id), defaults[i]);
        EXPECT_EQ(action(id).name, "My Action");
        EXPECT_EQ(action(id).midiDestinations, std::vector<std::uint32_t>{7});
        EXPECT_EQ(played(), std::vector{alignment});
        // The editor of the new type follows.
        EXPECT_EQ(actionEditor().typePicker()->currentIndex(), static_cast<int>(i));
        EXPECT_TRUE(PropertiesEditorShape::of(node(id)) == actionEditor().shape());
    }
}

TEST_F(ActionFieldsTest, NothingOfThePreviousActionSurvivesATypeChange)
{
    const NodeID id = selectAction(O::MidiNoteOn{5, 61, 90});
    pick(actionEditor().typePicker(), QStringLiteral("MIDI CC"));
    EXPECT_EQ(output(id), O(O::MidiCC{1, 74, std::nullopt}));
    EXPECT_EQ(outputEditor<MidiCCActionEditor>().channelField()->text(), QStringLiteral("1"));
    EXPECT_EQ(outputEditor<MidiCCActionEditor>().controllerField()->text(), QStringLiteral("74"));
}

TEST_F(ActionFieldsTest, PickingTheShownTypeAgainKeepsTheAction)
{
    const NodeID id = selectAction(O::TypeText{"Hello", 20});
    const Graph before = engine.graph();
    pick(actionEditor().typePicker(), QStringLiteral("Type Text"));
    EXPECT_EQ(output(id), O(O::TypeText{"Hello", 20}));
    EXPECT_EQ(engine.graph().nodes.size(), before.nodes.size());
}

TEST_F(ActionFieldsTest, TheWheelOverAMenuScrollsThePanelAndPicksNothing)
{
    const NodeID id = selectAction(O::TypeText{"Keep me", 20});
    MenuPicker* picker = actionEditor().typePicker();
    for (const int delta : {-120, 120}) {
        QWheelEvent wheel(QPointF(10, 10), picker->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(picker, &wheel);
        settle();
        EXPECT_FALSE(wheel.isAccepted());
    }
    EXPECT_EQ(output(id), O(O::TypeText{"Keep me", 20}));
    EXPECT_EQ(picker->currentText(), QStringLiteral("Type Text"));
}

TEST_F(ActionFieldsTest, AShowPetalDefaultWithoutAWorkingStoreNamesNoStoredPetal)
{
    // The Petal folder would have to be made inside a plain file.
    QFile blocker(folder.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    PetalStore::shared().setDirectoryOverride(folder.filePath(QStringLiteral("blocker/Petals")));
    const NodeID id = selectAction(O::Key{});
    pick(actionEditor().typePicker(), QStringLiteral("Show Petal"));
    const auto& show = payload<O::ShowPetal>(id);
    EXPECT_FALSE(show.petalID.isNil());
    EXPECT_EQ(show.mode, PetalPresentationMode::adaptive);
    EXPECT_TRUE(show.cancelExisting);
}

TEST_F(ActionFieldsTest, KeyCodeModifiersAndALearnedCombination)
{
    const NodeID id = selectAction(O::Key{KeyCombo{1, M::command}});
    auto& editor = outputEditor<KeyActionEditor>();
    EXPECT_EQ(editor.keyCodeField()->text(), QStringLiteral("1"));
    EXPECT_TRUE(editor.modifiers()->button(M::command)->isSet());

    EXPECT_EQ(editor.keyName()->text(), QStringLiteral("S"));
    typeInto(editor.keyCodeField(), QStringLiteral("36"));
    EXPECT_EQ(payload<O::Key>(id).key, (KeyCombo{36, M::command}));
    EXPECT_EQ(editor.keyName()->text(), QStringLiteral("Return"));
    commit(editor.keyCodeField());
    paste(editor.keyCodeField(), QStringLiteral("70000"));  // beyond 16 bits: nothing
    EXPECT_EQ(payload<O::Key>(id).key.keyCode, 36);

    // The fn toggle, which only the action's modifier section has among the learn-free rows.
    haptics->played.clear();
    click(editor.modifiers()->button(M::function));
    EXPECT_EQ(payload<O::Key>(id).key, (KeyCombo{36, M::command | M::function}));
    EXPECT_EQ(played(), std::vector{alignment});
    EXPECT_TRUE(editor.modifiers()->button(M::function)->isSet());

    // Learning replaces both, whatever was set by hand.
    haptics->played.clear();
    click(editor.learnButton());
    ASSERT_TRUE(editor.learnButton()->isListening());
    QTest::keyClick(editor.learnButton(), Qt::Key_F, Qt::ShiftModifier | Qt::AltModifier);
    ASSERT_TRUE(waitFor([&] { return payload<O::Key>(id).key.keyCode == 3; }));
    EXPECT_EQ(payload<O::Key>(id).key, (KeyCombo{3, M::shift | M::option}));
    EXPECT_EQ(played(), std::vector{alignment});
    EXPECT_EQ(editor.keyCodeField()->text(), QStringLiteral("3"));
    EXPECT_EQ(editor.keyName()->text(), QStringLiteral("F"));
}

TEST_F(ActionFieldsTest, TypedTextIsStoredAsTypedWithItsVisibleLength)
{
    const NodeID id = selectAction(O::TypeText{"", 5});
    auto& editor = outputEditor<TypeTextActionEditor>();
    EXPECT_EQ(editor.characterCount()->text(), QStringLiteral("0 characters"));
    editor.textEditor()->setFocus();
    QTest::keyClicks(editor.textEditor(), QStringLiteral("H"));
    settle();
    EXPECT_EQ(editor.characterCount()->text(), QStringLiteral("1 character"));
    QTest::keyClicks(editor.textEditor(), QStringLiteral("i"));
    settle();
    EXPECT_EQ(payload<O::TypeText>(id).text, "Hi");
    EXPECT_EQ(editor.textEditor()->toPlainText(), QStringLiteral("Hi"));
    EXPECT_EQ(editor.textEditor()->textCursor().position(), 2) << "the cursor stays where the user typed";

    // A composed letter and a flag count once each.
    editor.textEditor()->insertPlainText(QString::fromUtf8("e\u0301\U0001F1E9\U0001F1EA"));
    settle();
    EXPECT_EQ(payload<O::TypeText>(id).text, "Hie\u0301\U0001F1E9\U0001F1EA");
    EXPECT_EQ(editor.characterCount()->text(), QStringLiteral("4 characters"));
    EXPECT_EQ(payload<O::TypeText>(id).intervalMilliseconds, 5);
}

TEST_F(ActionFieldsTest, ThePaceIsClampedToZeroToAHundred)
{
    const NodeID id = selectAction(O::TypeText{"abc", 5});
    auto* pace = outputEditor<TypeTextActionEditor>().paceField();
    const std::pair<const char*, std::int64_t> cases[] = {
        {"250", 100}, {"-3", 0}, {"42", 42}, {"100", 100}, {"0", 0}, {"99999999999999999999", 0},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        const std::int64_t before = payload<O::TypeText>(id).intervalMilliseconds;
        paste(pace, QString::fromLatin1(typed));
        const bool parses = std::string(typed).size() < 19;
        EXPECT_EQ(payload<O::TypeText>(id).intervalMilliseconds, parses ? stored : before);
        EXPECT_EQ(payload<O::TypeText>(id).text, "abc");
    }
    typeInto(pace, QStringLiteral("250"));
    EXPECT_EQ(pace->text(), QStringLiteral("250")) << "as typed while typing";
    commit(pace);
    EXPECT_EQ(pace->text(), QStringLiteral("100"));
}

TEST_F(ActionFieldsTest, APlainClickShowsItsButton)
{
    selectAction(O::MouseClick{O::MouseButton::left});
    EXPECT_EQ(outputEditor<MouseClickActionEditor>().buttonText()->text(), QStringLiteral("Button: Left"));
    selectAction(O::MouseClick{O::MouseButton::middle});
    EXPECT_EQ(outputEditor<MouseClickActionEditor>().buttonText()->text(), QStringLiteral("Button: Middle"));
}

TEST_F(ActionFieldsTest, AClickPositionEditsOneValueAtATime)
{
    const NodeID id = selectAction(O::MouseClickAtPosition{400, 400, O::MouseButton::right, M::shift});
    auto& editor = outputEditor<ClickAtPositionActionEditor>();
    EXPECT_EQ(editor.xField()->text(), QStringLiteral("400.00"));

    typeInto(editor.xField(), QStringLiteral("12.5"));
    EXPECT_EQ(output(id), O(O::MouseClickAtPosition{12.5, 400, O::MouseButton::right, M::shift}));
    EXPECT_EQ(editor.xField()->text(), QStringLiteral("12.5")) << "not rewritten under the cursor";
    commit(editor.xField());
    EXPECT_EQ(editor.xField()->text(), QStringLiteral("12.50"));

    typeInto(editor.yField(), QStringLiteral("-20"));
    EXPECT_EQ(output(id), O(O::MouseClickAtPosition{12.5, -20, O::MouseButton::right, M::shift}));
    commit(editor.yField());
    typeInto(editor.yField(), QStringLiteral("inf"));  // never stored: no file could hold it
    typeInto(editor.yField(), QStringLiteral("nan"));
    EXPECT_EQ(payload<O::MouseClickAtPosition>(id).y, -20);

    SegmentedPicker* buttons = editor.buttonPicker();
    EXPECT_EQ(buttons->titles(), (QStringList{"Left", "Right", "Middle"}));
    EXPECT_EQ(buttons->currentIndex(), 1);
    haptics->played.clear();
    QTest::mouseClick(buttons, Qt::LeftButton, {}, buttons->segmentRect(2).center());
    settle();
    EXPECT_EQ(output(id), O(O::MouseClickAtPosition{12.5, -20, O::MouseButton::middle, M::shift}));
    EXPECT_EQ(buttons->currentIndex(), 2);
    EXPECT_TRUE(played().empty()) << "a plain field edit plays nothing";

    click(editor.modifiers()->button(M::shift));
    EXPECT_EQ(output(id), O(O::MouseClickAtPosition{12.5, -20, O::MouseButton::middle, 0}));
}

TEST_F(ActionFieldsTest, ALearnedClickSetsPositionButtonAndModifiers)
{
    const NodeID id = selectAction(O::MouseClickAtPosition{400, 400, O::MouseButton::left, 0});
    auto& editor = outputEditor<ClickAtPositionActionEditor>();
    poster->pointer = {300, 1000};  // y up; posted clicks count from the top of a 1080 screen
    click(editor.learnButton());
    haptics->played.clear();
    input->injectButton({1, M::shift | 0x100, false});
    ASSERT_TRUE(waitFor([&] { return payload<O::MouseClickAtPosition>(id).x == 300; }));
    EXPECT_EQ(output(id), O(O::MouseClickAtPosition{300, 80, O::MouseButton::right, M::shift | 0x100}));
    EXPECT_EQ(played(), std::vector{alignment});
}

TEST_F(ActionFieldsTest, AMoveEditsOneCoordinateAndLearnsAPosition)
{
    const NodeID id = selectAction(O::MouseMoveToPosition{400, 400});
    auto& editor = outputEditor<MoveMouseActionEditor>();
    typeInto(editor.yField(), QStringLiteral("0.5"));
    EXPECT_EQ(output(id), O(O::MouseMoveToPosition{400, 0.5}));
    EXPECT_EQ(editor.yField()->text(), QStringLiteral("0.5"));

    poster->pointer = {10, 1080};
    click(editor.learnButton());
    input->injectButton({2, 0, false});
    ASSERT_TRUE(waitFor([&] { return payload<O::MouseMoveToPosition>(id).x == 10; }));
    EXPECT_EQ(output(id), O(O::MouseMoveToPosition{10, 0}));
}

TEST_F(ActionFieldsTest, ANoteWithoutVelocityShowsWhatItSendsAndStoresNothing)
{
    const NodeID on = selectAction(O::MidiNoteOn{1, 60, std::nullopt});
    auto& editor = outputEditor<MidiNoteActionEditor>();
    EXPECT_EQ(editor.velocityField()->text(), QStringLiteral("100"));
    typeInto(editor.channelField(), QStringLiteral("2"));
    EXPECT_EQ(output(on), O(O::MidiNoteOn{2, 60, std::nullopt})) << "the velocity stays absent";
    typeInto(editor.noteField(), QStringLiteral("64"));
    EXPECT_EQ(output(on), O(O::MidiNoteOn{2, 64, std::nullopt}));
    typeInto(outputEditor<MidiNoteActionEditor>().velocityField(), QStringLiteral("90"));
    EXPECT_EQ(output(on), O(O::MidiNoteOn{2, 64, 90}));

    const NodeID off = selectAction(O::MidiNoteOff{3, 48, std::nullopt});
    EXPECT_EQ(outputEditor<MidiNoteActionEditor>().velocityField()->text(), QStringLiteral("0"));
    typeInto(outputEditor<MidiNoteActionEditor>().noteField(), QStringLiteral("50"));
    EXPECT_EQ(output(off), O(O::MidiNoteOff{3, 50, std::nullopt}));

    // A note-off made by the type menu stores its velocity 0.
    pick(actionEditor().typePicker(), QStringLiteral("Note Off"));
    pick(actionEditor().typePicker(), QStringLiteral("Key"));
    pick(actionEditor().typePicker(), QStringLiteral("Note Off"));
    EXPECT_EQ(payload<O::MidiNoteOff>(off).velocity, std::optional<std::uint8_t>(0));
}

TEST_F(ActionFieldsTest, ByteFieldsTakeWholeNumbersUpTo255)
{
    const NodeID id = selectAction(O::MidiCC{1, 74, 12});
    auto& editor = outputEditor<MidiCCActionEditor>();
    const std::pair<const char*, int> cases[] = {
        {"300", 1}, {"-1", 1}, {"1.5", 1}, {"x", 1}, {"", 1}, {"0", 0}, {"16", 16}, {"255", 255},
    };
    for (const auto& [typed, stored] : cases) {
        SCOPED_TRACE(typed);
        paste(editor.channelField(), QString::fromLatin1(typed));
        EXPECT_EQ(payload<O::MidiCC>(id).channel, stored);
        paste(editor.channelField(), QStringLiteral("1"));
    }
    EXPECT_EQ(payload<O::MidiCC>(id).value, std::optional<std::uint8_t>(12)) << "the value has no control";
    typeInto(editor.controllerField(), QStringLiteral("7"));
    EXPECT_EQ(output(id), O(O::MidiCC{1, 7, 12}));
}

TEST_F(ActionFieldsTest, ScrollHasModifiersAndRotateAnInversion)
{
    const NodeID scroll = selectAction(O::MidiScrollWheelToCC{1, 10, M::option});
    auto& scrollEditor = outputEditor<ScrollToCCActionEditor>();
    EXPECT_TRUE(scrollEditor.modifiers()->button(M::option)->isSet());
    click(scrollEditor.modifiers()->button(M::control));
    EXPECT_EQ(output(scroll), O(O::MidiScrollWheelToCC{1, 10, M::option | M::control}));
    typeInto(scrollEditor.controllerField(), QStringLiteral("11"));
    EXPECT_EQ(output(scroll), O(O::MidiScrollWheelToCC{1, 11, M::option | M::control}));
    EXPECT_FALSE(showsText(scrollEditor, QStringLiteral("Modifiers come from connected trigger")));

    const NodeID rotate = selectAction(O::RotateGestureToCC{2, 71, false});
    auto& rotateEditor = outputEditor<RotateToCCActionEditor>();
    EXPECT_TRUE(rotateEditor.findChildren<ModifierSection*>().empty());
    EXPECT_TRUE(showsText(rotateEditor, QStringLiteral("Modifiers come from connected trigger")));
    click(rotateEditor.invertBox());
    EXPECT_EQ(output(rotate), O(O::RotateGestureToCC{2, 71, true}));
    EXPECT_TRUE(rotateEditor.invertBox()->isChecked());
    typeInto(rotateEditor.channelField(), QStringLiteral("16"));
    EXPECT_EQ(output(rotate), O(O::RotateGestureToCC{16, 71, true}));
    click(rotateEditor.invertBox());
    EXPECT_EQ(output(rotate), O(O::RotateGestureToCC{16, 71, false}));
}

TEST_F(ActionFieldsTest, AnEditOfAVanishedNodeWritesNothing)
{
    const NodeID id = selectAction(O::MidiCC{1, 74, std::nullopt});
    auto* channel = outputEditor<MidiCCActionEditor>().channelField();
    // Another window's edit removes the node while the user is about to type.
    engine.setGraph(Graph(engine.graph().name));
    int changes = 0;
    QObject::connect(&engine, &GraphEngine::graphChanged, [&changes] { ++changes; });
    channel->setText(QStringLiteral("3"));
    emit channel->textEdited(QStringLiteral("3"));
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(engine.index().node(id), nullptr);
}

}  // namespace
}  // namespace vantrel::test
