#include "GraphPatchFixture.h"

#include "Core/ModifierFlags.h"

#include <gmock/gmock.h>

#include <unordered_set>

using namespace vantrel;
using Kind = GraphAutomationError::Kind;
using testing::ElementsAre;

namespace {

using test::GraphPatchTest;

constexpr const char* key = R"({"type": "keyboard", "keyCode": 1})";

std::string with(const std::string& head, const std::string& tail) { return head + tail; }

TEST_F(GraphPatchTest, AddOperationsAppendNodesOfTheirKindWithFreshIdentifiers)
{
    apply(R"({"op": "addTrigger", "name": "Play", "ref": "t", "appScope": "org.gnome.Nautilus", "x": 5, "y": 6,
              "trigger": {"type": "midi", "status": 144, "data1": 60}})");
    apply(R"({"op": "addCycleTrigger", "name": "Cycle", "direction": "Alternate", "enabled": false,
              "trigger": {"type": "mouse", "buttonNumber": 3}})");
    apply(R"({"op": "addSequenceTrigger", "name": "Seq", "iterations": 3, "repeatDelay": 0.25,
              "trigger": {"type": "keyboard", "keyCode": 1}, "cancelTrigger": {"type": "keyboard", "keyCode": 53}})");
    apply(R"({"op": "addAction", "name": "Show", "action": {"type": "showPetal",
              "petalID": "0F8FAD5B-D9CB-469F-A165-70867728950E"}})");
    apply(R"({"op": "addDelay", "name": "Wait", "seconds": 2.5})");
    apply(R"({"op": "addLabel", "name": "Note", "text": "Read me", "fontSize": 40})");

    ASSERT_EQ(graph.nodes.size(), 6u);
    std::unordered_set<NodeID> ids;
    for (const GraphNode& node : graph.nodes) ids.insert(node.id);
    EXPECT_EQ(ids.size(), 6u);

    const auto* trigger = graph.nodes[0].kind.get<TriggerDefinition>();
    ASSERT_NE(trigger, nullptr);
    EXPECT_EQ(trigger->name, "Play");
    EXPECT_EQ(trigger->appScope, "org.gnome.Nautilus");
    EXPECT_EQ(trigger->trigger, TriggerDescriptor(MidiDescriptor{0, 144, 60, std::nullopt, std::nullopt}));
    EXPECT_EQ(graph.nodes[0].position, (Point{5, 6}));
    EXPECT_EQ(references.table().at("t"), idOf(0));

    const auto* cycle = graph.nodes[1].kind.get<CycleTriggerDefinition>();
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->direction, CycleTriggerDefinition::CycleDirection::alternate);
    EXPECT_FALSE(graph.nodes[1].enabled);

    const auto* sequence = graph.nodes[2].kind.get<SequenceTriggerDefinition>();
    ASSERT_NE(sequence, nullptr);
    EXPECT_EQ(sequence->iterations, 3);
    EXPECT_EQ(sequence->repeatDelay, 0.25);
    EXPECT_EQ(sequence->cancelTrigger, TriggerDescriptor(KeyCombo{53, 0}));

    const auto* action = graph.nodes[3].kind.get<ActionDefinition>();
    ASSERT_NE(action, nullptr);
    EXPECT_TRUE(action->midiDestinations.empty());
    const auto* show = action->output.get<OutputType::ShowPetal>();
    ASSERT_NE(show, nullptr);
    EXPECT_EQ(show->mode, PetalPresentationMode::adaptive);
    EXPECT_EQ(show->anchor, PetalCursorAnchor::currentCursor);
    EXPECT_TRUE(show->cancelExisting);
    EXPECT_FALSE(show->allowNested);
    EXPECT_EQ(graph.nodes[3].position, (Point{240, 0}));

    EXPECT_EQ(graph.nodes[4].kind.get<DelayDefinition>()->delaySeconds, 2.5);
    EXPECT_EQ(graph.nodes[4].position, (Point{120, 0}));
    const auto* label = graph.nodes[5].kind.get<LabelDefinition>();
    EXPECT_EQ(std::tie(label->name, label->text, label->fontSize), std::make_tuple("Note", "Read me", 40.0));
}

TEST_F(GraphPatchTest, SequenceDelayAndLabelValuesAreClampedWhenApplied)
{
    const struct {
        std::int64_t iterations;
        double repeatDelay;
        std::int64_t keptIterations;
        double keptDelay;
    } sequences[] = {{0, 0, 1, 0.1}, {-5, -1, 1, 0.1}, {1, 0.1, 1, 0.1}, {2, 0.05, 2, 0.1}, {7, 1.5, 7, 1.5}};
    for (const auto& c : sequences) {
        apply(with(R"({"op": "addSequenceTrigger", "name": "S", "trigger": )", key) + R"(, "iterations": )"
              + std::to_string(c.iterations) + R"(, "repeatDelay": )" + std::to_string(c.repeatDelay) + "}");
        const auto* sequence = last().kind.get<SequenceTriggerDefinition>();
        EXPECT_EQ(sequence->iterations, c.keptIterations) << c.iterations;
        EXPECT_DOUBLE_EQ(sequence->repeatDelay, c.keptDelay) << c.repeatDelay;
    }

    const std::pair<double, double> delays[] = {{0, 0.001}, {-3, 0.001}, {0.0005, 0.001}, {2.5, 2.5}};
    for (const auto& [given, kept] : delays) {
        apply(R"({"op": "addDelay", "name": "D", "seconds": )" + std::to_string(given) + "}");
        EXPECT_DOUBLE_EQ(last().kind.get<DelayDefinition>()->delaySeconds, kept) << given;
    }

    const std::pair<double, double> fonts[] = {{8, 12}, {-1, 12}, {12, 12}, {40, 40}};
    for (const auto& [given, kept] : fonts) {
        apply(R"({"op": "addLabel", "text": "t", "fontSize": )" + std::to_string(given) + "}");
        EXPECT_EQ(last().kind.get<LabelDefinition>()->fontSize, kept) << given;
    }
}

TEST_F(GraphPatchTest, FailingOperationsChangeNothingAndSayWhy)
{
    addLabel("a");
    addLabel("b");
    apply(R"({"op": "connect", "from": "a", "to": "b"})");
    const std::string nodeA = idOf(0);
    const std::string unknown = "7F8FAD5B-D9CB-469F-A165-70867728950E";

    const struct {
        std::string operation;
        Kind kind;
        std::string text;
    } cases[] = {
        {with(R"({"op": "addCycleTrigger", "name": "C", "direction": "forward", "trigger": )", key) + "}",
         Kind::invalidPatch, "Invalid graph patch: Unknown cycle direction 'forward'."},
        // The direction is checked before the trigger.
        {R"({"op": "addCycleTrigger", "name": "C", "direction": "Sideways",
             "trigger": {"type": "gesture", "gestureType": "Wave"}})",
         Kind::invalidPatch, "Invalid graph patch: Unknown cycle direction 'Sideways'."},
        {R"({"op": "addTrigger", "name": "T", "trigger": {"type": "gesture", "gestureType": "Wave"}})",
         Kind::invalidPatch, "Invalid graph patch: Unknown gesture type 'Wave'."},
        {with(R"({"op": "addSequenceTrigger", "name": "S", "trigger": )", key)
             + R"(, "cancelTrigger": {"type": "gesture", "gestureType": "swipeLeft"}})",
         Kind::invalidPatch, "Invalid graph patch: Unknown gesture type 'swipeLeft'."},
        {R"({"op": "addAction", "name": "A", "action": {"type": "mouseClick", "button": "back"}})", Kind::invalidPatch,
         "Invalid graph patch: Unknown mouse button 'back'."},
        {R"({"op": "addDelay", "name": "D", "seconds": 1, "ref": "a"})", Kind::duplicateReference,
         "The patch reference 'a' is already in use."},
        {R"({"op": "connect", "from": "a", "to": "missing"})", Kind::invalidReference,
         "No graph object matches reference 'missing'."},
        {R"({"op": "connect", "from": ")" + unknown + R"(", "to": "a"})", Kind::invalidReference,
         "No graph object matches reference '" + unknown + "'."},
        {R"({"op": "connect", "from": "a", "to": ")" + nodeA + R"("})", Kind::invalidPatch,
         "Invalid graph patch: A node cannot connect to itself."},
        {R"({"op": "removeNode", "ref": "c"})", Kind::invalidReference, "No graph object matches reference 'c'."},
        {R"({"op": "removeConnection", "ref": ")" + nodeA + R"("})", Kind::invalidReference,
         "No graph object matches reference '" + nodeA + "'."},
        {R"({"op": "moveNode", "ref": "z", "x": 1, "y": 2})", Kind::invalidReference,
         "No graph object matches reference 'z'."},
        {R"({"op": "setNodeEnabled", "ref": ")" + unknown + R"(", "enabled": false})", Kind::invalidReference,
         "No graph object matches reference '" + unknown + "'."},
        {R"({"op": "setConnectionEnabled", "ref": "a", "enabled": false})", Kind::invalidReference,
         "No graph object matches reference 'a'."},
    };
    for (const auto& c : cases) {
        const auto error = failure(c.operation);
        EXPECT_EQ(error.kind(), c.kind) << c.operation;
        EXPECT_EQ(std::string(error.what()), c.text) << c.operation;
    }
}

TEST_F(GraphPatchTest, ConnectAddsEveryConnectionAsAsked)
{
    const std::string a = addLabel("a");
    addLabel("b");
    apply(R"({"op": "connect", "from": "a", "to": "b"})");
    apply(R"({"op": ")" + std::string("connect") + R"(", "from": ")" + a
          + R"(", "to": "b", "fromPort": "anything", "toPort": "goes", "enabled": false})");

    ASSERT_EQ(graph.connections.size(), 2u);
    EXPECT_NE(graph.connections[0].id, graph.connections[1].id);
    EXPECT_EQ(graph.connections[0].fromNode, graph.nodes[0].id);
    EXPECT_EQ(graph.connections[0].toNode, graph.nodes[1].id);
    EXPECT_EQ(std::tie(graph.connections[0].fromPort, graph.connections[0].toPort), std::make_tuple("out", "in"));
    EXPECT_EQ(std::tie(graph.connections[1].fromPort, graph.connections[1].toPort, graph.connections[1].enabled),
              std::make_tuple("anything", "goes", false));
}

TEST_F(GraphPatchTest, RemoveNodeTakesItsConnectionsAndAliasesWithIt)
{
    addLabel("a");
    addLabel("b");
    addLabel("c");
    apply(R"({"op": "connect", "from": "a", "to": "b"})");
    apply(R"({"op": "connect", "from": "b", "to": "c"})");
    apply(R"({"op": "connect", "from": "c", "to": "a"})");
    const NodeID c = graph.nodes[2].id;

    apply(R"({"op": "removeNode", "ref": "b"})");
    ASSERT_EQ(graph.nodes.size(), 2u);
    ASSERT_EQ(graph.connections.size(), 1u);
    EXPECT_EQ(graph.connections[0].fromNode, c);
    EXPECT_FALSE(references.table().contains("b"));
    EXPECT_EQ(references.table().size(), 2u);

    const ConnectionID left = graph.connections[0].id;
    apply(R"({"op": "removeConnection", "ref": ")" + left.raw.toString() + R"("})");
    EXPECT_TRUE(graph.connections.empty());
}

TEST_F(GraphPatchTest, MovesAndSwitchesChangeOnlyTheirField)
{
    addLabel("a");
    addLabel("b");
    apply(R"({"op": "connect", "from": "a", "to": "b"})");
    apply(R"({"op": "moveNode", "ref": "a", "x": -12.75, "y": 0.125})");
    apply(R"({"op": "setNodeEnabled", "ref": "b", "enabled": false})");
    apply(R"({"op": "setConnectionEnabled", "ref": ")" + graph.connections[0].id.raw.toString()
          + R"(", "enabled": false})");
    apply(R"({"op": "setGraphName", "name": ""})");

    EXPECT_EQ(graph.nodes[0].position, (Point{-12.75, 0.125}));
    EXPECT_TRUE(graph.nodes[0].enabled);
    EXPECT_FALSE(graph.nodes[1].enabled);
    EXPECT_FALSE(graph.connections[0].enabled);
    EXPECT_EQ(graph.name, "");
}

TEST_F(GraphPatchTest, ANodeIdentifierUsedTwiceIsRemovedTwiceButChangedOnce)
{
    const NodeID twice;
    graph.nodes.emplace_back(LabelDefinition("one"), Point{}, true, twice);
    graph.nodes.emplace_back(LabelDefinition("two"), Point{}, true, twice);
    const std::string id = twice.raw.toString();

    apply(R"({"op": "moveNode", "ref": ")" + id + R"(", "x": 9, "y": 9})");
    apply(R"({"op": "setNodeEnabled", "ref": ")" + id + R"(", "enabled": false})");
    EXPECT_EQ(graph.nodes[0].position, (Point{9, 9}));
    EXPECT_FALSE(graph.nodes[0].enabled);
    EXPECT_EQ(graph.nodes[1].position, (Point{0, 0}));
    EXPECT_TRUE(graph.nodes[1].enabled);

    apply(R"({"op": "removeNode", "ref": ")" + id + R"("})");
    EXPECT_TRUE(graph.nodes.empty());
}

}  // namespace
