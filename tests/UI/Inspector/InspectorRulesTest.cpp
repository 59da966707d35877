#include "Engine/EngineFixture.h"
#include "UI/Inspector/InspectorSelection.h"
#include "UI/Inspector/NodeRewrite.h"
#include "UI/Inspector/PropertiesEditor.h"
#include "UI/Inspector/TriggerUIType.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

using test::GraphBuilder;

TEST(TriggerUIType, EachKindHasAFreshDefault)
{
    using namespace TriggerUITypes;
    // The descriptors are values: each is held while a pointer into it is read.
    const TriggerDescriptor gestureDefault = defaultDescriptor(TriggerUIType::gesture);
    const auto* gesture = gestureDefault.gesture();
    ASSERT_NE(gesture, nullptr);
    EXPECT_EQ(*gesture, (MagicMouseGesture{MagicMouseGestureType::swipeDown, 0, std::nullopt, std::nullopt}));
    EXPECT_EQ(defaultDescriptor(TriggerUIType::midi), TriggerDescriptor(MidiDescriptor{0, 0x90, 60, {}, {}}));
    EXPECT_EQ(defaultDescriptor(TriggerUIType::keyboard), TriggerDescriptor(KeyCombo{0, 0}));
    const TriggerDescriptor mouseDefault = defaultDescriptor(TriggerUIType::mouse);
    const auto* mouse = mouseDefault.mouse();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(mouse->buttonNumber, 1);
    EXPECT_EQ(mouse->modifiers, 0u);
    EXPECT_EQ(mouse->holdSeconds, 0.7);

    for (TriggerUIType type : allCases()) EXPECT_EQ(of(defaultDescriptor(type)), type) << label(type);
    EXPECT_EQ(label(TriggerUIType::midi), "MIDI");
    EXPECT_EQ(label(allCases().front()), "Gesture");
}

GraphNode trigger(TriggerDescriptor t) { return GraphNode(TriggerDefinition{std::move(t), "T", {}}, {}); }
GraphNode action(OutputType output) { return GraphNode(ActionDefinition{std::move(output), "A", {}}, {}); }

TEST(InspectorNodeInfo, EachKindHasItsSymbol)
{
    const std::pair<GraphNode, const char*> cases[] = {
        {trigger(MidiDescriptor{0, 0x90, 60}), "music.note"},
        {trigger(KeyCombo{3, 0}), "keyboard"},
        {trigger(MouseTrigger{2, 0, 0}), "cursorarrow.click"},
        {trigger(MagicMouseGesture{}), "hand.draw"},
        {GraphNode(CycleTriggerDefinition{KeyCombo{}, "C"}, {}), "arrow.triangle.2.circlepath"},
        {GraphNode(SequenceTriggerDefinition(MidiDescriptor{}, "S"), {}), "forward.end"},
        {action(OutputType::Key{}), "keyboard"},
        {action(OutputType::TypeText{}), "keyboard"},
        {action(OutputType::LaunchApp{}), "app"},
        {action(OutputType::OpenFinderPath{}), "folder"},
        {action(OutputType::MouseClick{}), "cursorarrow.click"},
        {action(OutputType::MouseClickAtPosition{}), "cursorarrow.click"},
        {action(OutputType::MouseMoveToPosition{}), "cursorarrow.click"},
        {action(OutputType::MidiCC{}), "slider.horizontal.3"},
        {action(OutputType::MidiNoteOn{}), "slider.horizontal.3"},
        {action(OutputType::MidiNoteOff{}), "slider.horizontal.3"},
        {action(OutputType::MidiScrollWheelToCC{}), "slider.horizontal.3"},
        {action(OutputType::RotateGestureToCC{}), "slider.horizontal.3"},
        {action(OutputType::ShowPetal{}), "circle.grid.cross"},
        {GraphNode(DelayDefinition(1, "D"), {}), "clock"},
        {GraphNode(LabelDefinition{"Hello", 14, "Note"}, {}), "textformat"},
    };
    for (const auto& [node, symbol] : cases)
        EXPECT_EQ(InspectorNodeInfo::nodeIcon(node), symbol) << symbol << " for " << node.kind.name();
}

TEST(InspectorNodeInfo, TheDisplayNameIsTheStoredName)
{
    EXPECT_EQ(InspectorNodeInfo::displayName(GraphNode(LabelDefinition{"Hello", 14, "Note"}, {})), "Note");
    EXPECT_EQ(InspectorNodeInfo::displayName(trigger(KeyCombo{})), "T");
    EXPECT_EQ(InspectorNodeInfo::displayName(GraphNode(DelayDefinition(1, ""), {})), "");
}

TEST(InspectorSelection, SeveralIdsWinOverTheSingleOneAndAGoneNodeIsNothing)
{
    GraphBuilder b;
    const NodeID a = b.action("a"), c = b.action("c");
    const NodeID gone;
    using Kind = InspectorSelection::Kind;

    auto pick = InspectorSelection::resolve(b.graph, a, {a, c});
    EXPECT_EQ(pick.kind, Kind::multiple);
    EXPECT_EQ(pick.count, 2u);
    pick = InspectorSelection::resolve(b.graph, c, {c});
    ASSERT_EQ(pick.kind, Kind::node);
    EXPECT_EQ(pick.node->id, c);
    EXPECT_EQ(InspectorSelection::resolve(b.graph, std::nullopt, {a}).kind, Kind::nothing);
    EXPECT_EQ(InspectorSelection::resolve(b.graph, gone, {gone}).kind, Kind::nothing);
    EXPECT_EQ(InspectorSelection::resolve(b.graph, std::nullopt, {}).kind, Kind::nothing);
}

TEST(NodeRewrite, RenamesAnyKindAndKeepsTheRestOfItsDefinition)
{
    GraphBuilder b;
    const NodeID label = b.add(LabelDefinition{"Hello", 18, "Note"});
    const NodeID delay = b.delay(0.25, "Wait");
    const NodeID sequence =
        b.add(SequenceTriggerDefinition(KeyCombo{4, 0}, "Seq", 3, 0.5, "org.example.app", MidiDescriptor{0, 0xB0, 7}));

    Graph g = *NodeRewrite::renaming(b.graph, label, "Renamed");
    const auto* l = g.nodes[0].kind.get<LabelDefinition>();
    EXPECT_EQ(l->name, "Renamed");
    EXPECT_EQ(l->text, "Hello");
    EXPECT_EQ(l->fontSize, 18);
    g = *NodeRewrite::renaming(g, delay, "Later");
    EXPECT_EQ(g.nodes[1].kind.get<DelayDefinition>()->delaySeconds, 0.25);
    g = *NodeRewrite::renaming(g, sequence, "S2");
    const auto* s = g.nodes[2].kind.get<SequenceTriggerDefinition>();
    EXPECT_EQ(s->name, "S2");
    EXPECT_EQ(s->iterations, 3);
    EXPECT_EQ(s->appScope, "org.example.app");
    EXPECT_TRUE(s->cancelTrigger);
    EXPECT_EQ(NodeRewrite::renaming(g, NodeID(), "x"), std::nullopt);
    EXPECT_EQ(NodeRewrite::settingEnabled(g, NodeID(), false), std::nullopt);
}

TEST(NodeRewrite, ARewriteOfAnotherKindLeavesTheNodeAndRunsNothing)
{
    GraphBuilder b;
    const NodeID a = b.action("a");
    bool ran = false;
    const std::function<TriggerDefinition(TriggerDefinition)> build = [&ran](TriggerDefinition d) {
        ran = true;
        return d;
    };
    const auto g = NodeRewrite::rewriting<TriggerDefinition>(b.graph, a, build);
    ASSERT_TRUE(g);
    EXPECT_FALSE(ran);
    EXPECT_EQ(g->nodes[0].kind.name(), "a");
    EXPECT_EQ(NodeRewrite::rewriting<TriggerDefinition>(b.graph, NodeID(), build), std::nullopt);
}

TEST(PropertiesEditorShape, ChangesWithTheInputOrActionButNotWithValues)
{
    const auto shape = [](const GraphNode& n) { return PropertiesEditorShape::of(n); };
    EXPECT_EQ(shape(trigger(KeyCombo{1, 0})), shape(trigger(KeyCombo{7, 0x100000})));
    EXPECT_NE(shape(trigger(KeyCombo{1, 0})), shape(trigger(MidiDescriptor{})));
    EXPECT_NE(shape(action(OutputType::MidiCC{})), shape(action(OutputType::MidiNoteOn{})));
    const GraphNode plain(SequenceTriggerDefinition(KeyCombo{}, "S"), {});
    const GraphNode withCancel(SequenceTriggerDefinition(KeyCombo{}, "S", 1, 0.5, {}, KeyCombo{}), {});
    EXPECT_NE(shape(plain), shape(withCancel));
    EXPECT_NE(shape(trigger(KeyCombo{})), shape(GraphNode(CycleTriggerDefinition{KeyCombo{}, "C"}, {})));
}

}  // namespace
}  // namespace vantrel
