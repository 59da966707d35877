#include "EngineFixture.h"

#include "Core/ModifierFlags.h"
#include "Engine/UndoManager.h"

using namespace vantrel;
using namespace vantrel::test;

TEST_F(EngineTest, UndoFollowsStructuralChangesOnly)
{
    UndoManager undo;
    engine.setUndoManager(&undo);
    GraphBuilder g;
    g.trigger(noteOn60);
    engine.setGraph(g.graph);  // rename and add: one step
    EXPECT_TRUE(undo.canUndo());
    undo.removeAllSteps();

    Graph moved = engine.graph();
    moved.nodes[0].position = {50, 50};
    moved.nodes[0].kind.setName("Renamed node");
    engine.setGraph(moved);
    EXPECT_FALSE(undo.canUndo());

    Graph added = engine.graph();
    added.nodes.emplace_back(DelayDefinition(1, "D"), Point{});
    engine.setGraph(added);
    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    EXPECT_EQ(engine.graph().nodes.size(), 1u);
    EXPECT_TRUE(undo.canRedo());
    undo.redo();
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_TRUE(undo.canUndo());

    Graph renamed = engine.graph();
    renamed.name = "New name";
    engine.setGraph(renamed);
    undo.undo();
    EXPECT_EQ(engine.graph().name, "Test");
}

TEST_F(EngineTest, UndoManagerIsHeldWeakly)
{
    {
        UndoManager undo;
        engine.setUndoManager(&undo);
    }
    GraphBuilder g;
    g.trigger(noteOn60);
    engine.setGraph(g.graph);  // no crash, nothing registered
    EXPECT_EQ(engine.undoManager(), nullptr);
}

TEST_F(EngineTest, ScrollAndRotateNodesAreHandedToTheMonitors)
{
    using namespace ModifierFlags;
    GraphBuilder g;
    const NodeID key = g.trigger(KeyCombo{1, command});
    const NodeID midi = g.trigger(noteOn60);
    const NodeID scrollBehindKey = g.action("S1", OutputType::MidiScrollWheelToCC{1, 7, option});
    const NodeID scrollBehindMidi = g.action("S2", OutputType::MidiScrollWheelToCC{1, 8, option});
    const NodeID rotateBehindMidi = g.action("R", OutputType::RotateGestureToCC{1, 9, false});
    const NodeID unconnected = g.action("S3", OutputType::MidiScrollWheelToCC{1, 10, 0});
    g.connect(key, scrollBehindKey);
    g.connect(midi, scrollBehindMidi);
    g.connect(midi, rotateBehindMidi);
    engine.setGraph(g.graph);

    ASSERT_FALSE(scrollMonitor.lists.empty());
    const auto& entries = scrollMonitor.lists.back();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].nodeID, scrollBehindKey);
    EXPECT_EQ(entries[0].modifiers, command | option);
    EXPECT_EQ(entries[1].nodeID, scrollBehindMidi);
    EXPECT_EQ(entries[1].modifiers, option);
    EXPECT_EQ(entries[2].nodeID, rotateBehindMidi);
    EXPECT_EQ(entries[2].modifiers, 0u);
    for (const auto& e : entries) EXPECT_NE(e.nodeID, unconnected);

    // A source that is switched off takes its stream away; switching it on brings it back.
    Graph edited = engine.graph();
    edited.nodes[0].enabled = false;
    engine.setGraph(edited);
    EXPECT_EQ(scrollMonitor.lists.back().size(), 2u);
    edited.nodes[0].enabled = true;
    engine.setGraph(edited);
    EXPECT_EQ(scrollMonitor.lists.back().size(), 3u);
}

TEST_F(EngineTest, EditingOnlyEngineNeverServesTheSharedMonitors)
{
    const std::size_t before = scrollMonitor.lists.size();
    GraphEngine editing(false, services());
    GraphBuilder g;
    g.connect(g.trigger(noteOn60), g.action("S", OutputType::MidiScrollWheelToCC{1, 7, 0}));
    editing.setGraph(g.graph);
    EXPECT_EQ(scrollMonitor.lists.size(), before);
}

TEST_F(EngineTest, ScrollReportRunsTheNodeAndHighlightsIt)
{
    GraphBuilder g;
    const NodeID t = g.trigger(noteOn60);
    const NodeID s = g.action("S", OutputType::MidiScrollWheelToCC{1, 7, 0});
    const NodeID other = g.action("Other");
    g.connect(t, s);
    engine.setGraph(g.graph);

    engine.runScrollRotateEntry(s, 70);
    ASSERT_EQ(actions.calls.size(), 1u);
    EXPECT_EQ(actions.calls[0].value, 70);
    EXPECT_TRUE(engine.firedActionNodes().contains(s));
    scheduler.advance(0.1);
    engine.runScrollRotateEntry(s, 71);
    scheduler.advance(0.1);  // the first report's task removes the node early
    EXPECT_FALSE(engine.firedActionNodes().contains(s));

    engine.runScrollRotateEntry(NodeID(), 1);  // gone from the graph: nothing
    engine.runScrollRotateEntry(t, 1);         // not an action: nothing
    EXPECT_EQ(actions.calls.size(), 2u);
    (void)other;
}

TEST_F(EngineTest, PermissionProbePublishesWhatIsMissing)
{
    missingPermissions = {SystemPermissionIssue::accessibility, SystemPermissionIssue::inputMonitoring};
    engine.refreshSystemPermissions();
    EXPECT_EQ(engine.permissionIssues().size(), 2u);
    missingPermissions.clear();
    engine.refreshSystemPermissions();
    EXPECT_TRUE(engine.permissionIssues().empty());
}
