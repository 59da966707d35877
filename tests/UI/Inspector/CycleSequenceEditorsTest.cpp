#include "UI/Inspector/TriggerEditorFixture.h"

#include "UI/Icons/SymbolButton.h"
#include "UI/Inspector/CancelGestureTriggerEditor.h"
#include "UI/Inspector/CancelKeyboardTriggerEditor.h"
#include "UI/Inspector/CancelMidiTriggerEditor.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/KeyNameLabel.h"
#include "UI/Inspector/KeyboardTriggerEditor.h"
#include "UI/Inspector/MidiTriggerEditor.h"
#include "UI/Inspector/MouseTriggerEditor.h"
#include "UI/Inspector/TriggerTypeSegments.h"
#include "UI/ReadableBorderedButton.h"
#include "UI/SegmentedPicker.h"
#include "UI/ThemedLabel.h"

#include <QSignalSpy>

#include <limits>

namespace vantrel::test {
namespace {

using Direction = CycleTriggerDefinition::CycleDirection;

const KeyCombo cycleKey{18, 0};

void click(QAbstractButton* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
}

void click(SegmentedPicker* picker, int segment)
{
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentRect(segment).center());
}

void click(TriggerTypeSegments* picker, TriggerUIType type)
{
    ASSERT_NE(picker, nullptr);
    QTest::mouseClick(picker, Qt::LeftButton, {}, picker->segmentCentre(type));
}

// --- Cycle -------------------------------------------------------------------

class CycleEditorTest : public TriggerEditorTest {
protected:
    NodeID addCycle(Direction direction = Direction::forward)
    {
        return add(CycleTriggerDefinition{cycleKey, "Cycle", direction, std::string("org.example.app")});
    }
    CycleTriggerEditor* editor() const { return editorAs<CycleTriggerEditor>(); }
    QString stepText() const { return editor()->stepText()->text(); }
    bool stepShown() const { return editor()->stepText()->isVisibleTo(editor()); }
};

TEST_F(CycleEditorTest, TheStepRowCountsOnlyActionsBehindEnabledConnections)
{
    const NodeID cycle = addCycle();
    connect(cycle, addAction("One"));
    connect(cycle, add(DelayDefinition(1, "Wait")));
    connect(cycle, addAction("Two"));
    connect(cycle, addAction("Off"), false);
    Graph graph = engine.graph();
    graph.connections.emplace_back(cycle, NodeID());  // a connection to a node that is gone
    engine.setGraph(graph);
    select(cycle);
    ASSERT_NE(editor(), nullptr);
    EXPECT_TRUE(stepShown());
    EXPECT_EQ(stepText(), QStringLiteral("Current: 1 of 2"));
    EXPECT_TRUE(editor()->resetButton()->isVisibleTo(editor()));
    EXPECT_EQ(editor()->resetButton()->accessibleName(), QStringLiteral("Reset cycle index"));
    EXPECT_FALSE(editor()->noActionsText()->isVisibleTo(editor()));

    // A step stored for more actions than are connected now.
    for (int i = 0; i < 4; ++i) engine.advanceCycleIndex(cycle, 10, Direction::forward);
    connect(cycle, addAction("Three"));
    EXPECT_EQ(stepText(), QStringLiteral("Current: 2 of 3"));
}

TEST_F(CycleEditorTest, ACycleWithoutActionsSaysSoAndHasNoReset)
{
    const NodeID cycle = addCycle();
    connect(cycle, add(DelayDefinition(1, "Wait")));
    select(cycle);
    EXPECT_FALSE(stepShown());
    EXPECT_FALSE(editor()->resetButton()->isVisibleTo(editor()));
    EXPECT_TRUE(editor()->noActionsText()->isVisibleTo(editor()));
    EXPECT_EQ(editor()->noActionsText()->text(), QStringLiteral("No actions connected"));
}

TEST_F(CycleEditorTest, TheStepFollowsFiringsAndResetTouchesNeitherGraphNorUndo)
{
    const NodeID cycle = addCycle();
    for (const char* name : {"One", "Two", "Three"}) connect(cycle, addAction(name));
    select(cycle);
    EXPECT_EQ(stepText(), QStringLiteral("Current: 1 of 3"));
    fire(cycleKey, 0);
    EXPECT_EQ(stepText(), QStringLiteral("Current: 2 of 3"));
    fire(cycleKey, 0);
    EXPECT_EQ(stepText(), QStringLiteral("Current: 3 of 3"));

    undo.removeAllSteps();
    QSignalSpy graphChanges(&engine, &GraphEngine::graphChanged);
    haptics->played.clear();
    click(editor()->resetButton());
    EXPECT_EQ(stepText(), QStringLiteral("Current: 1 of 3"));
    EXPECT_TRUE(graphChanges.isEmpty());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_EQ(feedbackCount(), 1u);
    scheduler.runPending();
    actions.calls.clear();
    fire(cycleKey, 0);
    scheduler.runPending();
    EXPECT_EQ(actions.names(), std::vector<std::string>{"One"});
}

TEST_F(CycleEditorTest, DirectionIsChosenWithFeedbackAndKeepsTheStep)
{
    const NodeID cycle = addCycle();
    for (const char* name : {"One", "Two", "Three"}) connect(cycle, addAction(name));
    fire(cycleKey, 0);
    select(cycle);
    SegmentedPicker* direction = editor()->directionPicker();
    EXPECT_EQ(direction->accessibleName(), QStringLiteral("Cycle direction"));
    EXPECT_EQ(direction->titles(),
              (QStringList{"Forward \u2192", "Backward \u2190", "Alternate \u2194"}));
    EXPECT_EQ(direction->currentIndex(), static_cast<int>(Direction::forward));

    haptics->played.clear();
    click(direction, static_cast<int>(Direction::forward));  // the direction shown: nothing to write
    EXPECT_EQ(feedbackCount(), 0u);
    click(direction, static_cast<int>(Direction::alternate));
    EXPECT_EQ(cycleDefinition(cycle).direction, Direction::alternate);
    EXPECT_EQ(cycleDefinition(cycle).trigger, TriggerDescriptor(cycleKey));
    EXPECT_EQ(cycleDefinition(cycle).appScope, "org.example.app");
    EXPECT_EQ(feedbackCount(), 1u);
    EXPECT_EQ(stepText(), QStringLiteral("Current: 2 of 3"));
}

TEST_F(CycleEditorTest, SwitchingTheTypeWritesItsDefaultKeepsTheDirectionAndShowsItsEditor)
{
    const NodeID cycle = add(CycleTriggerDefinition{MidiDescriptor{77, 0xB0, 1}, "Cycle", Direction::backward});
    select(cycle);
    ASSERT_NE(input<MidiTriggerEditor>(), nullptr);
    EXPECT_EQ(editor()->typePicker()->type(), TriggerUIType::midi);
    EXPECT_EQ(editor()->typePicker()->accessibleName(), QStringLiteral("Trigger type"));

    click(editor()->typePicker(), TriggerUIType::keyboard);
    EXPECT_EQ(cycleDefinition(cycle).trigger, TriggerDescriptor(KeyCombo{0, 0}));
    EXPECT_EQ(cycleDefinition(cycle).direction, Direction::backward);
    settle();
    ASSERT_NE(input<KeyboardTriggerEditor>(), nullptr);
    EXPECT_EQ(input<KeyboardTriggerEditor>()->keyName()->text(), QStringLiteral("Key: A"));
    EXPECT_EQ(editor()->typePicker()->type(), TriggerUIType::keyboard);
}

// --- Sequence ----------------------------------------------------------------

class SequenceEditorTest : public TriggerEditorTest {
protected:
    SequenceTriggerEditor* editor() const { return editorAs<SequenceTriggerEditor>(); }
    EditableNumberTextField* iterations() const { return editor()->iterationsField(); }
    EditableNumberTextField* delay() const { return editor()->delayField(); }
    bool runningShown() const { return editor()->runningRow()->isVisibleTo(editor()); }
};

TEST_F(SequenceEditorTest, ACancelTriggerIsAddedRetypedAndRemovedAloneOfTheRest)
{
    const NodeID id = add(SequenceTriggerDefinition(MidiDescriptor{0, 0x90, 60}, "Seq", 4, 0.5));
    select(id);
    EXPECT_EQ(editor()->removeCancelButton(), nullptr);
    ASSERT_NE(editor()->addCancelButton(), nullptr);
    EXPECT_EQ(editor()->addCancelButton()->text(), QStringLiteral("Add Cancel Trigger"));
    EXPECT_EQ(editor()->cancelTypePicker(), nullptr);

    haptics->played.clear();
    click(editor()->addCancelButton());
    EXPECT_EQ(sequenceDefinition(id).cancelTrigger, TriggerDescriptor(KeyCombo{0, 0}));
    settle();
    ASSERT_NE(editor()->removeCancelButton(), nullptr);
    EXPECT_EQ(editor()->removeCancelButton()->toolTip(), QStringLiteral("Remove cancel trigger"));
    EXPECT_EQ(editor()->cancelTypePicker()->type(), TriggerUIType::keyboard);
    EXPECT_NE(cancelInput<CancelKeyboardTriggerEditor>(), nullptr);

    struct Step {
        TriggerUIType type;
        TriggerDescriptor stored;
    };
    const Step steps[] = {
        {TriggerUIType::mouse, MouseTrigger{1, 0, 0.7}},
        {TriggerUIType::gesture, MagicMouseGesture{MagicMouseGestureType::swipeDown, 0, {}, {}}},
        {TriggerUIType::midi, MidiDescriptor{0, 0x90, 60}},
        {TriggerUIType::keyboard, KeyCombo{0, 0}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(TriggerUITypes::label(step.type).data());
        click(editor()->cancelTypePicker(), step.type);
        ASSERT_EQ(sequenceDefinition(id).cancelTrigger, step.stored);
        if (step.type == TriggerUIType::mouse) {
            EXPECT_DOUBLE_EQ(sequenceDefinition(id).cancelTrigger->mouse()->holdSeconds, 0.7);
        }
        settle();
        EXPECT_EQ(editor()->cancelTypePicker()->type(), step.type);
        const bool hasDetail = editor()->cancelEditor() != nullptr;
        EXPECT_EQ(hasDetail, step.type != TriggerUIType::mouse) << "a mouse cancel trigger has no detail";
    }
    EXPECT_NE(cancelInput<CancelKeyboardTriggerEditor>(), nullptr);

    click(editor()->removeCancelButton());
    EXPECT_EQ(sequenceDefinition(id).cancelTrigger, std::nullopt);
    settle();
    EXPECT_NE(editor()->addCancelButton(), nullptr);
    EXPECT_EQ(feedbackCount(), 6u) << "add, four retypes, remove";
    EXPECT_EQ(sequenceDefinition(id).trigger, TriggerDescriptor(MidiDescriptor{0, 0x90, 60}));
    EXPECT_EQ(sequenceDefinition(id).iterations, 4);
    EXPECT_DOUBLE_EQ(sequenceDefinition(id).repeatDelay, 0.5);
}

TEST_F(SequenceEditorTest, SwitchingTheTriggerTypeKeepsCancelIterationsAndDelay)
{
    const NodeID id = add(SequenceTriggerDefinition(KeyCombo{4, 0}, "Seq", 7, 2.5, std::nullopt,
                                                    MidiDescriptor{9, 0xB0, 1}));
    select(id);
    EXPECT_EQ(editor()->typePicker()->accessibleName(), QStringLiteral("Sequence trigger type"));
    click(editor()->typePicker(), TriggerUIType::gesture);
    const SequenceTriggerDefinition& d = sequenceDefinition(id);
    EXPECT_EQ(d.trigger, TriggerDescriptor(MagicMouseGesture{MagicMouseGestureType::swipeDown, 0, {}, {}}));
    EXPECT_EQ(d.cancelTrigger, TriggerDescriptor(MidiDescriptor{9, 0xB0, 1}));
    EXPECT_EQ(d.iterations, 7);
    EXPECT_DOUBLE_EQ(d.repeatDelay, 2.5);
    EXPECT_EQ(d.name, "Seq");
}

TEST_F(SequenceEditorTest, IterationsAreWrittenAsAtLeastOne)
{
    const NodeID id = add(SequenceTriggerDefinition(KeyCombo{4, 0}, "Seq", 3, 1.0));
    select(id);
    EXPECT_EQ(iterations()->text(), QStringLiteral("3"));
    struct Case {
        const char* typed;
        std::int64_t stored;
    };
    const Case cases[] = {
        {"0", 1}, {"5", 5}, {"-3", 1}, {"2", 2}, {"abc", 2}, {"1.5", 2}, {"99999999999999999999", 2},
        {"9223372036854775807", std::numeric_limits<std::int64_t>::max()},
    };
    for (const Case& c : cases) {
        paste(iterations(), QString::fromLatin1(c.typed));
        EXPECT_EQ(sequenceDefinition(id).iterations, c.stored) << c.typed;
    }
    paste(iterations(), QStringLiteral("0"));
    finishEditing(iterations());
    EXPECT_EQ(iterations()->text(), QStringLiteral("1"));
    // With 1 stored, 0 stores 1 again: the typed text stays while typing.
    paste(iterations(), QStringLiteral("0"));
    EXPECT_EQ(sequenceDefinition(id).iterations, 1);
    EXPECT_EQ(iterations()->text(), QStringLiteral("0"));
}

TEST_F(SequenceEditorTest, TheDelayIsWrittenBetweenATenthOfASecondAndAnHour)
{
    const NodeID id = add(SequenceTriggerDefinition(KeyCombo{4, 0}, "Seq", 3, 1.0));
    select(id);
    EXPECT_EQ(delay()->text(), QStringLiteral("1.00"));
    struct Case {
        const char* typed;
        double stored;
    };
    const Case cases[] = {
        {"2", 2.0},        {"0", 0.1},       {"-4", 0.1},     {"", 0.1},     {"0.25", 0.25},
        {"99999", 3600.0}, {"1e300", 3600.0}, {"inf", 3600.0}, {"nan", 3600.0}, {"3599.5", 3599.5},
    };
    for (const Case& c : cases) {
        paste(delay(), QString::fromLatin1(c.typed));
        EXPECT_DOUBLE_EQ(sequenceDefinition(id).repeatDelay, c.stored) << c.typed;
    }
    paste(delay(), QStringLiteral("2"));
    finishEditing(delay());
    EXPECT_EQ(delay()->text(), QStringLiteral("2.00"));
    EXPECT_EQ(delay()->toolTip(), QStringLiteral("0.1 seconds to one hour"));
}

TEST_F(SequenceEditorTest, StopEndsOnlyItsOwnNodesRun)
{
    const KeyCombo keyA{0, 0}, keyB{11, 0};
    const NodeID a = add(SequenceTriggerDefinition(keyA, "A", 5, 1.0));
    const NodeID b = add(SequenceTriggerDefinition(keyB, "B", 5, 1.0));
    connect(a, addAction("from A"));
    connect(b, addAction("from B"));
    select(a);
    EXPECT_FALSE(runningShown());

    fire(keyA, 0);
    fire(keyB, 0);
    EXPECT_TRUE(runningShown());
    scheduler.runPending();  // the first run of each
    undo.removeAllSteps();
    QSignalSpy graphChanges(&engine, &GraphEngine::graphChanged);
    haptics->played.clear();
    click(editor()->stopButton());
    EXPECT_FALSE(runningShown());
    EXPECT_FALSE(engine.runningSequenceNodeIDs().contains(a));
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(b));
    EXPECT_EQ(feedbackCount(), 1u);
    EXPECT_TRUE(graphChanges.isEmpty());
    EXPECT_FALSE(undo.canUndo());

    scheduler.advance(30);
    const std::vector<std::string> ran = actions.names();
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "from A"), 1) << "no run after Stop";
    EXPECT_EQ(std::count(ran.begin(), ran.end(), "from B"), 5);
    EXPECT_FALSE(engine.runningSequenceNodeIDs().contains(b));

    // The row follows the end of a run that is shown.
    select(b);
    fire(keyB, 0);
    EXPECT_TRUE(runningShown());
    scheduler.advance(30);
    EXPECT_FALSE(runningShown());
}

}  // namespace
}  // namespace vantrel::test
