#include "Core/Graph.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

GraphNode trigger(Point at = {})
{
    return GraphNode(TriggerDefinition{KeyCombo{0, 0}, "Trigger"}, at);
}
GraphNode action(const char* name = "Action")
{
    return GraphNode(ActionDefinition{OutputType::MouseClick{}, name, {}}, {});
}
GraphNode delay() { return GraphNode(DelayDefinition(0.5, "Delay"), {}); }

std::vector<std::string> names(const std::vector<GraphNode>& nodes)
{
    std::vector<std::string> out;
    for (const auto& n : nodes) out.push_back(n.kind.name());
    return out;
}

using Names = std::vector<std::string>;

}  // namespace

TEST(GraphQueries, EmptyGraph)
{
    const Graph graph;
    const NodeID any;
    EXPECT_TRUE(graph.triggerNodes().empty());
    EXPECT_TRUE(graph.nodesConnected(any).empty());
    EXPECT_TRUE(graph.actionsConnectedTo(any).empty());
    EXPECT_TRUE(graph.connectionsFrom(any).empty());
    EXPECT_EQ(graph, Graph());
    EXPECT_EQ(graph.name, "Untitled Graph");
}

TEST(GraphQueries, KindFilters)
{
    const TriggerDescriptor key = KeyCombo{0, 0};
    Graph graph("g", {GraphNode(TriggerDefinition{key, "T"}, {}), GraphNode(CycleTriggerDefinition{key, "C"}, {}),
                      GraphNode(SequenceTriggerDefinition(key, "S"), {}), action("A"), delay(),
                      GraphNode(LabelDefinition(), {})});
    EXPECT_EQ(names(graph.triggerNodes()), (Names{"T", "C"}));
    EXPECT_EQ(names(graph.cycleTriggerNodes()), (Names{"C"}));
    EXPECT_EQ(names(graph.actionNodes()), (Names{"A"}));
    EXPECT_EQ(names(graph.delayNodes()), (Names{"Delay"}));
}

TEST(GraphQueries, OrderDuplicatesDisabledAndDanglingConnections)
{
    const GraphNode a = trigger();
    GraphNode b = action("B");
    const GraphNode c = action("C");
    const GraphNode d = delay();
    b.enabled = false;  // a disabled node is still a target; callers filter it
    Graph graph("g", {a, b, c, d});
    graph.connections = {
        GraphConnection(a.id, c.id),
        GraphConnection(a.id, b.id),
        GraphConnection(a.id, b.id),
        GraphConnection(a.id, d.id, "out", "in", /*enabled=*/false),
        GraphConnection(a.id, NodeID()),  // names no node
        GraphConnection(a.id, d.id),
    };

    EXPECT_EQ(names(graph.nodesConnected(a.id)), (Names{"C", "B", "B", "Delay"}));
    EXPECT_EQ(names(graph.actionNodesConnectedInOrder(a.id)), (Names{"C", "B", "B"}));
    EXPECT_EQ(names(graph.actionsConnectedTo(a.id)), (Names{"B", "C"}));
    EXPECT_EQ(graph.connectionsFrom(a.id).size(), 6u);
    EXPECT_EQ(graph.connectionsTo(d.id).size(), 2u);
    EXPECT_TRUE(graph.nodesConnected(NodeID()).empty());
}

TEST(GraphQueries, DisabledConnectionStillCountsForActionsConnectedTo)
{
    const GraphNode a = trigger();
    const GraphNode b = action("B");
    Graph graph("g", {a, b}, {GraphConnection(a.id, b.id, "out", "in", false)});
    EXPECT_TRUE(graph.nodesConnected(a.id).empty());
    EXPECT_TRUE(graph.actionNodesConnectedInOrder(a.id).empty());
    EXPECT_EQ(names(graph.actionsConnectedTo(a.id)), (Names{"B"}));
    EXPECT_EQ(graph.connectionsFrom(a.id).size(), 1u);
}

TEST(GraphQueries, RepeatedNodeIdsUseTheFirstNode)
{
    const GraphNode a = trigger();
    GraphNode first = action("First");
    GraphNode second = action("Second");
    second.id = first.id;
    Graph graph("g", {a, first, second});
    // Few targets take the scan, many take the table: both must agree.
    for (int targets : {1, 20}) {
        graph.connections.clear();
        for (int i = 0; i < targets; ++i) graph.connections.emplace_back(a.id, first.id);
        const auto found = graph.nodesConnected(a.id);
        ASSERT_EQ(found.size(), static_cast<std::size_t>(targets));
        for (const auto& node : found) EXPECT_EQ(node.kind.name(), "First");
    }
    EXPECT_EQ(names(graph.actionsConnectedTo(a.id)), (Names{"First", "Second"}));
}

TEST(GraphQueries, EqualityIsShallow)
{
    const GraphNode a = trigger();
    const GraphNode b = action();
    const Graph original("g", {a, b}, {GraphConnection(a.id, b.id)});

    Graph moved = original;
    moved.nodes[0].position = {999, 999};
    moved.nodes[1].kind.setName("Renamed node");
    moved.connections[0].enabled = false;
    EXPECT_EQ(moved, original);

    Graph added = original;
    added.nodes.push_back(delay());
    EXPECT_NE(added, original);

    Graph unlinked = original;
    unlinked.connections.clear();
    EXPECT_NE(unlinked, original);

    Graph renamed = original;
    renamed.name = "h";
    EXPECT_NE(renamed, original);
}
