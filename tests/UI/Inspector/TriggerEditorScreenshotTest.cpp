#include "Core/ModifierFlags.h"
#include "Input/MidiManager.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Platform/Platform.h"
#include "Support/RenderToPng.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/ShellFixture.h"
#include "Support/WaitFor.h"

#include <QTest>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;

// The main window with one node of each trigger editor's kind; each picture
// shows one of them selected in the inspector. Kept for people to look at.
class TriggerEditorScreenshotTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        // The live engine, so the sequence can be shown running.
        GraphEngineServices services;
        services.scheduler = &scheduler;
        services.actions = &ExecutorActionRunner::shared();
        services.probePermissions = [this] { return missing; };
        engine = std::make_unique<GraphEngine>(true, services);
        // Two controllers plugged in, as the MIDI manager lists them.
        auto& midiInput = dynamic_cast<MemoryMidiInputSystem&>(Platform::midiInput());
        midiInput.listedSources = {{11, "USB MIDI Keyboard", 51001}, {12, "Pad Controller", 51002}};
        MidiManager::shared().refreshSources();
        Graph graph("Live Set");
        auto add = [&graph](NodeKind kind, double x, double y) {
            graph.nodes.emplace_back(std::move(kind), Point{x, y});
            return graph.nodes.back().id;
        };
        midi = add(TriggerDefinition{MidiDescriptor{51002, 0xB0, 21, 10, 100}, "Filter Knob", std::nullopt}, 150, 110);
        const NodeID knob = add(ActionDefinition{OutputType::Key{KeyCombo{126, M::command}}, "Scroll Up", {}}, 500, 110);
        keys = add(TriggerDefinition{KeyCombo{1, M::command | M::shift}, "Save All", std::nullopt}, 150, 260);
        const NodeID saveAll = add(ActionDefinition{OutputType::Key{KeyCombo{1, M::command}}, "Save", {}}, 500, 260);
        cycle = add(CycleTriggerDefinition{MidiDescriptor{0, 0x90, 36}, "Scene Cycle",
                                           CycleTriggerDefinition::CycleDirection::alternate},
                    150, 410);
        const NodeID scene1 = add(ActionDefinition{OutputType::Key{KeyCombo{18, M::control}}, "Scene 1", {}}, 500, 380);
        const NodeID scene2 = add(ActionDefinition{OutputType::Key{KeyCombo{19, M::control}}, "Scene 2", {}}, 500, 460);
        const NodeID scene3 = add(ActionDefinition{OutputType::Key{KeyCombo{20, M::control}}, "Scene 3", {}}, 500, 540);
        sequence = add(SequenceTriggerDefinition(MouseTrigger{1, M::option, 0.7}, "Tap Tempo", 4, 0.5, std::nullopt,
                                                 MidiDescriptor{51002, 0xB2, 7}),
                       150, 620);
        const NodeID tap = add(ActionDefinition{OutputType::Key{KeyCombo{49, 0}}, "Tap", {}}, 500, 640);
        graph.connections.emplace_back(midi, knob);
        graph.connections.emplace_back(keys, saveAll);
        graph.connections.emplace_back(cycle, scene1);
        graph.connections.emplace_back(cycle, scene2);
        graph.connections.emplace_back(cycle, scene3);
        graph.connections.emplace_back(sequence, tap);
        engine->setGraph(std::move(graph));
        engine->advanceCycleIndex(cycle, 3, CycleTriggerDefinition::CycleDirection::forward);
        engine->processTrigger(MouseTrigger{1, M::option, 0.7}, 0);  // the sequence runs until its fourth tap

        view = std::make_unique<ContentView>(*engine, *updates, scheduler, PermissionActions{}, nullptr);
        view->resize(1280, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
    }

    void select(const NodeID& id)
    {
        view->canvas().setSelectedNodeIDs({id});
        view->canvas().setSelectedNodeID(id);
        QTest::qWait(400);  // the deferred editor, the cards settling, then a paint
        ASSERT_EQ(view->inspector()->shown(), InspectorSelection::Kind::node);
    }

    NodeID midi, keys, cycle, sequence;
    std::unique_ptr<ContentView> view;
};

TEST_F(TriggerEditorScreenshotTest, EachTriggerKindSelected)
{
    const std::pair<NodeID*, const char*> shots[] = {
        {&midi, "inspector-midi-trigger"},
        {&keys, "inspector-keyboard-trigger"},
        {&cycle, "inspector-cycle-trigger"},
        {&sequence, "inspector-sequence-trigger"},
    };
    for (const auto& [id, name] : shots) {
        select(*id);
        EXPECT_FALSE(renderToPng(*view, QString::fromLatin1(name)).isNull()) << name;
    }
}

TEST_F(TriggerEditorScreenshotTest, AGestureTriggerSelected)
{
    Graph graph = engine->graph();
    for (GraphNode& node : graph.nodes)
        if (node.id == keys)
            node.kind = TriggerDefinition{MagicMouseGesture{MagicMouseGestureType::twoFingerSwipeLeft, M::control, 20.0,
                                                            {}},
                                          "Previous Space", std::nullopt};
    engine->setGraph(std::move(graph));
    select(keys);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-gesture-trigger")).isNull());
}

// The cycle and sequence members of the other input kinds, and the gesture
// and keyboard cancel editors.
TEST_F(TriggerEditorScreenshotTest, TheOtherCycleAndSequenceMembers)
{
    Graph graph = engine->graph();
    for (GraphNode& node : graph.nodes) {
        if (node.id == cycle)
            node.kind = CycleTriggerDefinition{MagicMouseGesture{MagicMouseGestureType::pinchOut, M::command, 10.0, 300.0},
                                               "Zoom Steps", CycleTriggerDefinition::CycleDirection::forward};
        if (node.id == sequence)
            node.kind = SequenceTriggerDefinition(KeyCombo{36, M::control}, "Repeat Enter", 3, 1.0, std::nullopt,
                                                  MagicMouseGesture{MagicMouseGestureType::swipeUp, 0, {}, {}});
    }
    engine->setGraph(std::move(graph));
    select(cycle);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-cycle-gesture-trigger")).isNull());
    select(sequence);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-sequence-keyboard-trigger")).isNull());

    graph = engine->graph();
    for (GraphNode& node : graph.nodes) {
        if (node.id == cycle)
            node.kind = CycleTriggerDefinition{KeyCombo{18, M::option}, "Scene Keys",
                                               CycleTriggerDefinition::CycleDirection::backward};
        if (node.id == sequence)
            node.kind = SequenceTriggerDefinition(MagicMouseGesture{MagicMouseGestureType::rotateLeft, 0, {}, {}},
                                                  "Undo Burst", 5, 0.2, std::nullopt, KeyCombo{53, 0});
    }
    engine->setGraph(std::move(graph));
    select(cycle);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-cycle-keyboard-trigger")).isNull());
    select(sequence);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-sequence-gesture-trigger")).isNull());
}

}  // namespace
}  // namespace vantrel::test
