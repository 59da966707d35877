#include "UI/Canvas/Editing/ConnectionRules.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

GraphNode nodeOf(NodeKind::Type type, Point position = {})
{
    const TriggerDescriptor key = KeyCombo{0, 0};
    switch (type) {
    case NodeKind::Type::trigger: return GraphNode(TriggerDefinition{key, "t", std::nullopt}, position);
    case NodeKind::Type::cycleTrigger:
        return GraphNode(CycleTriggerDefinition{key, "c", CycleTriggerDefinition::CycleDirection::forward,
                                                std::nullopt},
                         position);
    case NodeKind::Type::sequenceTrigger: return GraphNode(SequenceTriggerDefinition(key, "s"), position);
    case NodeKind::Type::action:
        return GraphNode(ActionDefinition{OutputType::MouseClick{}, "a", {}}, position);
    case NodeKind::Type::delay: return GraphNode(DelayDefinition(1, "d"), position);
    case NodeKind::Type::label: return GraphNode(LabelDefinition(), position);
    }
    return GraphNode(LabelDefinition(), position);
}

TEST(ConnectionRulesTest, WhichKindsMayBeJoined)
{
    using T = NodeKind::Type;
    const T all[] = {T::trigger, T::cycleTrigger, T::sequenceTrigger, T::action, T::delay, T::label};
    for (T from : all) {
        for (T to : all) {
            const bool expected = from != T::label && (to == T::action || to == T::delay);
            EXPECT_EQ(ConnectionRules::canReceive(nodeOf(from), nodeOf(to)), expected)
                << NodeKind::typeName(from) << " -> " << NodeKind::typeName(to);
        }
    }
    const GraphNode delay = nodeOf(T::delay);
    EXPECT_FALSE(ConnectionRules::canReceive(delay, delay)) << "never into itself";
}

// Source at (0, 0), action target at (200, 100); zoom 0.5, pan (100, 50):
// the target's input port lies at view (149, 90).
struct DropFixture {
    Graph graph;
    NodeID source, target;
    static constexpr double zoom = 0.5;
    static constexpr QPointF pan{100, 50};

    DropFixture()
    {
        graph.nodes.push_back(nodeOf(NodeKind::Type::trigger, {0, 0}));
        graph.nodes.push_back(nodeOf(NodeKind::Type::action, {200, 100}));
        source = graph.nodes[0].id;
        target = graph.nodes[1].id;
    }
    std::optional<Graph> dropAt(QPointF p, std::optional<ConnectionID> pulled = std::nullopt) const
    {
        return ConnectionRules::drop(graph, source, pulled, p, zoom, pan);
    }
};

TEST(ConnectionRulesTest, ADropOnAnInputMakesANewConnectionOutToIn)
{
    const DropFixture f;
    const auto result = f.dropAt({159, 90});
    ASSERT_TRUE(result.has_value());
    ASSERT_EQ(result->connections.size(), 1u);
    const GraphConnection& made = result->connections[0];
    EXPECT_EQ(made.fromNode, f.source);
    EXPECT_EQ(made.toNode, f.target);
    EXPECT_EQ(made.fromPort, "out");
    EXPECT_EQ(made.toPort, "in");
    EXPECT_TRUE(made.enabled);

    const auto again = DropFixture().dropAt({159, 90});
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(again->connections[0].id, made.id) << "every new connection has a fresh id";
}

TEST(ConnectionRulesTest, WhatIsHighlightedIsWhatTheDropConnects)
{
    const DropFixture f;
    // Reach is 24 × zoom = 12 view points around (149, 90), inclusive.
    const std::pair<QPointF, bool> cases[] = {
        {{149, 90}, true}, {{159, 90}, true}, {{160, 90}, true}, {{161, 90}, true}, {{161.01, 90}, false},
        {{149, 102.5}, false},
    };
    for (const auto& [p, connects] : cases) {
        const auto highlighted = ConnectionRules::nearestConnectableInput(f.graph, f.source, p, f.zoom, f.pan);
        EXPECT_EQ(highlighted.has_value(), connects) << p.x() << "," << p.y();
        EXPECT_EQ(f.dropAt(p).has_value(), connects) << p.x() << "," << p.y();
    }
}

TEST(ConnectionRulesTest, TheNearestOfTwoInputsWinsAndTiesGoToTheEarlierNode)
{
    Graph graph;
    graph.nodes.push_back(nodeOf(NodeKind::Type::trigger, {0, 0}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::delay, {300, 0}));   // input at (198, -20)
    graph.nodes.push_back(nodeOf(NodeKind::Type::action, {310, 0}));  // input at (208, -20)
    const NodeID source = graph.nodes[0].id;

    auto result = ConnectionRules::drop(graph, source, std::nullopt, {206, -20}, 1, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->connections[0].toNode, graph.nodes[2].id) << "the nearer, later node";

    result = ConnectionRules::drop(graph, source, std::nullopt, {203, -20}, 1, {});
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->connections[0].toNode, graph.nodes[1].id) << "a tie goes to the earlier node";
}

TEST(ConnectionRulesTest, NoConnectionIntoItselfTriggersOrLabelsNorOutOfALabel)
{
    Graph graph;
    graph.nodes.push_back(nodeOf(NodeKind::Type::action, {0, 0}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::trigger, {400, 0}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::label, {0, 300}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::action, {400, 300}));
    const auto inputOf = [&](int i) {
        const Point p = graph.nodes[static_cast<std::size_t>(i)].position;
        return QPointF(p.x - 102, p.y - 20);
    };
    const NodeID action = graph.nodes[0].id, label = graph.nodes[2].id;
    EXPECT_FALSE(ConnectionRules::drop(graph, action, std::nullopt, inputOf(0), 1, {})) << "itself";
    EXPECT_FALSE(ConnectionRules::drop(graph, action, std::nullopt, inputOf(1), 1, {})) << "into a trigger";
    EXPECT_FALSE(ConnectionRules::drop(graph, action, std::nullopt, inputOf(2), 1, {})) << "into a label";
    EXPECT_FALSE(ConnectionRules::drop(graph, label, std::nullopt, inputOf(3), 1, {})) << "out of a label";
    EXPECT_TRUE(ConnectionRules::drop(graph, action, std::nullopt, inputOf(3), 1, {}));
}

TEST(ConnectionRulesTest, NoDropRepeatsAnEnabledConnection)
{
    DropFixture f;
    f.graph.connections.emplace_back(f.source, f.target);
    EXPECT_FALSE(f.dropAt({149, 90}).has_value());

    f.graph.connections[0].enabled = false;
    const auto result = f.dropAt({149, 90});
    ASSERT_TRUE(result.has_value()) << "a switched-off connection does not count";
    EXPECT_EQ(result->connections.size(), 2u);
}

TEST(ConnectionRulesTest, PullingAConnectionOffAnInputMovesIt)
{
    DropFixture f;
    f.graph.nodes.push_back(nodeOf(NodeKind::Type::delay, {200, 400}));  // input at view (149, 240)
    const NodeID other = f.graph.nodes[2].id;
    f.graph.connections.emplace_back(f.source, f.target);
    f.graph.connections[0].enabled = false;
    const ConnectionID pulled = f.graph.connections[0].id;

    // Back on the same port: nothing changes.
    EXPECT_FALSE(f.dropAt({149, 90}, pulled).has_value());

    // On another input: the same connection now ends there.
    auto moved = f.dropAt({149, 240}, pulled);
    ASSERT_TRUE(moved.has_value());
    ASSERT_EQ(moved->connections.size(), 1u);
    EXPECT_EQ(moved->connections[0].id, pulled);
    EXPECT_EQ(moved->connections[0].toNode, other);
    EXPECT_FALSE(moved->connections[0].enabled) << "a move keeps the connection as it was";

    // On empty canvas: removed.
    const auto removed = f.dropAt({600, 600}, pulled);
    ASSERT_TRUE(removed.has_value());
    EXPECT_TRUE(removed->connections.empty());

    // Onto an input that already has the same enabled connection: the two become one.
    f.graph.connections.emplace_back(f.source, other);
    const auto merged = f.dropAt({149, 240}, pulled);
    ASSERT_TRUE(merged.has_value());
    ASSERT_EQ(merged->connections.size(), 1u);
    EXPECT_EQ(merged->connections[0].toNode, other);
    EXPECT_TRUE(merged->connections[0].enabled);
}

TEST(ConnectionRulesTest, ADropWithoutASourceNodeOnlyRemovesAPulledOffConnection)
{
    DropFixture f;
    f.graph.connections.emplace_back(f.source, f.target);
    const ConnectionID pulled = f.graph.connections[0].id;
    EXPECT_FALSE(ConnectionRules::drop(f.graph, NodeID(), std::nullopt, {149, 90}, f.zoom, f.pan));
    const auto result = ConnectionRules::drop(f.graph, NodeID(), pulled, {149, 90}, f.zoom, f.pan);
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->connections.empty());
}

TEST(ConnectionRulesTest, CableClickSelectsTheNearestMiddleStrictlyWithinTwentyModelUnits)
{
    Graph graph;
    graph.nodes.push_back(nodeOf(NodeKind::Type::trigger, {0, 0}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::action, {300, 100}));
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    // The middle lies at (150, 30).
    EXPECT_EQ(ConnectionRules::cableClicked(graph, {150, 49.9}), graph.connections[0].id);
    EXPECT_FALSE(ConnectionRules::cableClicked(graph, {150, 50}).has_value());

    graph.connections.emplace_back(NodeID(), graph.nodes[1].id);  // a source that is gone
    EXPECT_EQ(ConnectionRules::cableClicked(graph, {150, 30}), graph.connections[0].id);
}

TEST(ConnectionRulesTest, TheGrabBandFollowsTheDrawnCurveNotItsChord)
{
    Graph graph;
    graph.nodes.push_back(nodeOf(NodeKind::Type::trigger, {0, 0}));
    graph.nodes.push_back(nodeOf(NodeKind::Type::action, {300, 100}));
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    const ConnectionID id = graph.connections[0].id;
    // The cable runs from (102, -20) to (198, 80) with control points
    // (150, -20) and (150, 80); its middle is (150, 30).
    EXPECT_EQ(ConnectionRules::cableUnder(graph, {150, 30}, 1, {}), id);
    EXPECT_EQ(ConnectionRules::cableUnder(graph, {155, 30}, 1, {}), id);
    EXPECT_EQ(ConnectionRules::cableUnder(graph, {104, -20}, 1, {}), id);
    EXPECT_FALSE(ConnectionRules::cableUnder(graph, {150, 48}, 1, {}).has_value()) << "beside the curve";
    // Between the curve and its chord, near the chord: not on the cable.
    EXPECT_FALSE(ConnectionRules::cableUnder(graph, {125, 10}, 1, {}).has_value());
    // Zoom and pan move the band with the drawing.
    EXPECT_EQ(ConnectionRules::cableUnder(graph, {150 * 0.5 + 10, 30 * 0.5 + 20}, 0.5, {10, 20}), id);
}

TEST(ConnectionRulesTest, DistanceToCableOfAStraightCable)
{
    EXPECT_NEAR(ConnectionRules::distanceToCable({0, 0}, {100, 0}, {50, 3}), 3, 1e-9);
    EXPECT_NEAR(ConnectionRules::distanceToCable({0, 0}, {100, 0}, {-4, 0}), 4, 1e-9);
}

}  // namespace
}  // namespace vantrel::test
