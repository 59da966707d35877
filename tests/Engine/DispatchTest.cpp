#include "EngineFixture.h"

#include "Core/ModifierFlags.h"
#include "Engine/TriggerMatcher.h"

using namespace vantrel;
using namespace vantrel::test;
using Names = std::vector<std::string>;

TEST(TriggerMatcher, InputRule)
{
    const TriggerDescriptor anySource = MidiDescriptor{0, 0x90, 60};
    const TriggerDescriptor source7 = MidiDescriptor{7, 0x90, 60};
    const TriggerDescriptor bounded = MidiDescriptor{0, 0x90, 60, 20, 100};
    const TriggerDescriptor fromSource7 = MidiDescriptor{7, 0x90, 60};
    const TriggerDescriptor fromSource8 = MidiDescriptor{8, 0x90, 60};
    using TriggerMatcher::matches;
    EXPECT_TRUE(matches(anySource, fromSource8, 1));
    EXPECT_TRUE(matches(source7, fromSource7, 1));
    EXPECT_FALSE(matches(source7, fromSource8, 1));
    EXPECT_TRUE(matches(bounded, fromSource8, 20));
    EXPECT_TRUE(matches(bounded, fromSource8, 100));
    EXPECT_FALSE(matches(bounded, fromSource8, 19));
    EXPECT_FALSE(matches(bounded, fromSource8, 101));
    EXPECT_FALSE(matches(anySource, MidiDescriptor{0, 0x91, 60}, 1));

    const TriggerDescriptor commandK = KeyCombo{40, ModifierFlags::command};
    EXPECT_TRUE(matches(commandK, KeyCombo{40, ModifierFlags::command}, 0));
    EXPECT_FALSE(matches(commandK, KeyCombo{40, 0}, 0));
    EXPECT_FALSE(matches(commandK, KeyCombo{40, ModifierFlags::command | ModifierFlags::shift}, 0));
    EXPECT_TRUE(matches(MouseTrigger{1, 0, 0.5}, MouseTrigger{1, 0, 1.0}, 0));
    EXPECT_FALSE(matches(anySource, KeyCombo{60, 0}, 0));
}

TEST_F(EngineTest, DispatchOrderIsTriggerThenCycleThenSequence)
{
    GraphBuilder g;
    const NodeID sequence = g.add(SequenceTriggerDefinition(noteOn60, "S", 1, 0.5));
    const NodeID cycle = g.add(CycleTriggerDefinition{noteOn60, "C"});
    const NodeID trigger = g.trigger(noteOn60);
    const NodeID a = g.action("from trigger"), b = g.action("from cycle"), c = g.action("from sequence");
    g.connect(trigger, a);
    g.connect(cycle, b);
    g.connect(sequence, c);
    engine.setGraph(g.graph);

    fire();
    scheduler.runPending();
    EXPECT_EQ(actions.names(), (Names{"from trigger", "from cycle", "from sequence"}));
    EXPECT_EQ(engine.firedTriggerNodes().size(), 3u);
}

TEST_F(EngineTest, DisabledNodesNeitherFireNorShow)
{
    GraphBuilder g;
    const NodeID t = g.add(TriggerDefinition{noteOn60, "T"}, /*enabled=*/false);
    g.connect(t, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_TRUE(engine.firedTriggerNodes().empty());
    EXPECT_EQ(scheduler.pendingCount(), 0u);  // no highlight task either
}

TEST_F(EngineTest, ApplicationScopeShowsTheNodeButRunsNothingElsewhere)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60, "T", "org.kde.kate.desktop");
    g.connect(t, g.action("A"));
    engine.setGraph(g.graph);

    frontmost = "firefox.desktop";
    fire();
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_TRUE(engine.firedTriggerNodes().contains(t));

    frontmost = "org.kde.kate.desktop";
    fire();
    frontmost = std::nullopt;  // nothing known in front: the scope does not hold it back
    fire();
    frontmost = "";  // a window without a class: an application without an id
    fire();
    EXPECT_EQ(actions.names(), (Names{"A", "A", "A"}));
}

TEST_F(EngineTest, ValuesReachTheActions)
{
    GraphBuilder g;
    const TriggerDescriptor anyCC = MidiDescriptor{0, 0xB0, 7, 20, 100};
    g.connect(g.trigger(anyCC), g.action("A"));
    engine.setGraph(g.graph);
    for (std::uint8_t v : {19, 20, 64, 100, 101}) fire(MidiDescriptor{3, 0xB0, 7}, v);
    ASSERT_EQ(actions.calls.size(), 3u);
    EXPECT_EQ(actions.calls[1].value, 64);
    EXPECT_FALSE(actions.calls[1].magnitude);
}

TEST_F(EngineTest, CycleStepsInEveryDirection)
{
    using D = CycleTriggerDefinition::CycleDirection;
    struct Case {
        D direction;
        int actionCount;
        Names expected;
    };
    const Case cases[] = {
        {D::forward, 3, {"0", "1", "2", "0", "1", "2", "0"}},
        {D::backward, 3, {"0", "2", "1", "0", "2", "1", "0"}},
        {D::alternate, 3, {"0", "1", "2", "1", "0", "1", "2"}},
        {D::alternate, 2, {"0", "1", "0", "1", "0", "1", "0"}},
        {D::alternate, 1, {"0", "0", "0", "0", "0", "0", "0"}},
    };
    for (const auto& c : cases) {
        GraphBuilder g;
        const NodeID cycle = g.add(CycleTriggerDefinition{noteOn60, "C", c.direction});
        g.connect(cycle, g.delay(1));  // not an action: not part of the cycle
        for (int i = 0; i < c.actionCount; ++i) g.connect(cycle, g.action(std::to_string(i)));
        engine.setGraph(g.graph);
        actions.calls.clear();
        for (int i = 0; i < 7; ++i) fire();
        EXPECT_EQ(actions.names(), c.expected) << static_cast<int>(c.direction) << " of " << c.actionCount;
        engine.resetCycleIndex(cycle);
        actions.calls.clear();
        fire();
        EXPECT_EQ(actions.names(), Names{"0"});
    }
}

TEST_F(EngineTest, CycleWithoutActionsKeepsItsIndex)
{
    GraphBuilder g;
    const NodeID cycle = g.add(CycleTriggerDefinition{noteOn60, "C"});
    engine.setGraph(g.graph);
    fire();
    EXPECT_EQ(engine.getCycleIndex(cycle, 3), 0);
    EXPECT_TRUE(engine.cycleTriggerIndices().empty());
}

TEST_F(EngineTest, SequenceStartsAreDebounced)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 1, 0.5));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);

    fire();
    scheduler.advance(0.03);
    fire();  // 30 ms later: ignored
    scheduler.advance(0.02);
    fire();  // 50 ms after the first: restarts
    scheduler.advance(1);
    EXPECT_EQ(actions.names(), (Names{"A", "A"}));
}

TEST_F(EngineTest, KeySwipeCooldownHoldsBackTheDyingMotion)
{
    const auto swipe = [](std::optional<double> min) {
        return TriggerDescriptor(MagicMouseGesture{MagicMouseGestureType::swipeLeft, 0, min, std::nullopt});
    };
    const GestureMessage message{MagicMouseGesture{MagicMouseGestureType::swipeLeft, 0, {}, {}}, 300};
    struct Case {
        bool keyAction;
        std::optional<double> magnitudeMin;
        std::size_t fired;
    };
    for (const auto& c : {Case{true, std::nullopt, 1}, Case{false, std::nullopt, 3}, Case{true, 1.0, 3}}) {
        GraphBuilder g;
        const NodeID t = g.trigger(swipe(c.magnitudeMin));
        const NodeID d = g.delay(0.01);
        g.connect(t, d);
        g.connect(d, g.action("A", c.keyAction ? OutputType(OutputType::Key{KeyCombo{0, 0}})
                                               : OutputType(OutputType::MidiCC{1, 1, std::nullopt})));
        GraphEngine fresh(true, services());
        fresh.setGraph(g.graph);
        actions.calls.clear();
        for (int i = 0; i < 3; ++i) {
            fresh.processGestureMessage(message);
            scheduler.advance(0.1);
        }
        scheduler.advance(1);
        EXPECT_EQ(actions.calls.size(), c.fired) << c.keyAction << " " << c.magnitudeMin.has_value();
        if (!actions.calls.empty()) {
            EXPECT_EQ(actions.calls[0].magnitude, 300);
        }
    }
}

TEST_F(EngineTest, GestureMagnitudeBoundsAndMagnitudes)
{
    GraphBuilder g;
    const NodeID t = g.trigger(MagicMouseGesture{MagicMouseGestureType::pinchIn, 0, 0.5, 2.0});
    g.connect(t, g.action("A"));
    engine.setGraph(g.graph);
    const auto pinch = [](double magnitude) {
        return GestureMessage{MagicMouseGesture{MagicMouseGestureType::pinchIn, 0, {}, {}}, magnitude};
    };
    engine.processGestureMessage(pinch(0.5));
    engine.processGestureMessage(pinch(2.01));
    EXPECT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(engine.currentMagnitudes().at(t), 0.5);
}

TEST_F(EngineTest, GestureLearnTakesTheNextGestureOnce)
{
    GraphBuilder g;
    g.connect(g.trigger(MagicMouseGesture{MagicMouseGestureType::rotateLeft, 0, {}, {}}), g.action("A"));
    engine.setGraph(g.graph);
    int learned = 0;
    engine.setLearnGestureCallback([&learned](const GestureMessage&) { ++learned; });
    const GestureMessage rotate{MagicMouseGesture{MagicMouseGestureType::rotateLeft, 0, {}, {}}, 10};
    engine.processGestureMessage(rotate);
    engine.processGestureMessage(rotate);
    EXPECT_EQ(learned, 1);
    EXPECT_EQ(actions.calls.size(), 2u);  // the learned gesture also fired its node
}

TEST_F(EngineTest, AGestureLearnRequestIsWithdrawnOnlyByItsOwner)
{
    std::vector<char> served;
    int changes = 0;
    QObject::connect(&engine, &GraphEngine::learnGestureChanged, [&changes] { ++changes; });
    const std::uint64_t first = engine.setLearnGestureCallback([&served](const GestureMessage&) { served.push_back('1'); });
    const std::uint64_t second = engine.setLearnGestureCallback([&served](const GestureMessage&) { served.push_back('2'); });
    EXPECT_NE(first, second);
    EXPECT_EQ(engine.learnGestureTicket(), second);
    engine.cancelLearnGesture(first);  // replaced already: the second stays
    EXPECT_TRUE(engine.isLearningGesture());
    const GestureMessage swipe{MagicMouseGesture{MagicMouseGestureType::swipeUp, 0, {}, {}}, 1};
    engine.processGestureMessage(swipe);
    EXPECT_EQ(served, std::vector<char>{'2'});
    EXPECT_EQ(engine.learnGestureTicket(), 0u);

    const std::uint64_t third = engine.setLearnGestureCallback([&served](const GestureMessage&) { served.push_back('3'); });
    engine.cancelLearnGesture(second);  // served long ago
    EXPECT_EQ(engine.learnGestureTicket(), third);
    engine.cancelLearnGesture(third);
    EXPECT_FALSE(engine.isLearningGesture());
    engine.processGestureMessage(swipe);
    EXPECT_EQ(served, std::vector<char>{'2'});
    EXPECT_EQ(changes, 5) << "set, set, served, set, withdrawn";
}

TEST_F(EngineTest, HighlightsEndTwoHundredMillisecondsAfterADispatch)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    const NodeID a = g.action("A");
    g.connect(t, a);
    engine.setGraph(g.graph);
    fire();
    EXPECT_TRUE(engine.firedTriggerNodes().contains(t));
    EXPECT_TRUE(engine.firedActionNodes().contains(a));
    scheduler.advance(0.1);
    fire();
    scheduler.advance(0.1);  // the first dispatch's task clears everything
    EXPECT_TRUE(engine.firedTriggerNodes().empty());
    EXPECT_TRUE(engine.firedActionNodes().empty());
}

TEST_F(EngineTest, CancelTriggerStopsARunningSequence)
{
    GraphBuilder g;
    const TriggerDescriptor stop = KeyCombo{53, 0};
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 10, 1.0, std::nullopt, stop));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(0.5);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(s));
    engine.processTrigger(stop, 0);
    EXPECT_FALSE(engine.runningSequenceNodeIDs().contains(s));
    scheduler.advance(10);
    EXPECT_EQ(actions.calls.size(), 1u);
}

TEST_F(EngineTest, CancelTriggerEqualToTheTriggerRestartsTheSequence)
{
    GraphBuilder g;
    const NodeID s = g.add(SequenceTriggerDefinition(noteOn60, "S", 3, 1.0, std::nullopt, noteOn60));
    g.connect(s, g.action("A"));
    engine.setGraph(g.graph);
    fire();
    scheduler.advance(0.5);
    fire();  // stops the run, then starts a new one
    scheduler.advance(0.01);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().contains(s));
    scheduler.advance(10);
    EXPECT_EQ(actions.calls.size(), 4u);  // one run of the first start, three of the second
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
}

TEST_F(EngineTest, SuppressedEngineIgnoresEverything)
{
    GraphEngine editing(false, services());
    EXPECT_TRUE(editing.suppressTriggerProcessing());
    EXPECT_EQ(editing.graph().name, "Petal Graph");
    GraphBuilder g;
    g.connect(g.trigger(noteOn60), g.action("A"));
    editing.setGraph(g.graph);
    int learned = 0;
    editing.setLearnGestureCallback([&learned](const GestureMessage&) { ++learned; });
    editing.processTrigger(noteOn60, 1);
    editing.processGestureMessage({MagicMouseGesture{MagicMouseGestureType::swipeUp, 0, {}, {}}, 1});
    EXPECT_TRUE(actions.calls.empty());
    EXPECT_EQ(learned, 0);
}
