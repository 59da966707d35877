#include "Engine/GraphIndex.h"
#include "Engine/TriggerMatcher.h"

#include <gtest/gtest.h>

#include <random>

using namespace vantrel;

namespace {

std::vector<NodeID> ids(const std::vector<GraphNode>& nodes)
{
    std::vector<NodeID> out;
    for (const auto& n : nodes) out.push_back(n.id);
    return out;
}

// Random graphs with everything the queries must cope with: repeated ids,
// wildcard sources, value bounds, disabled and dangling connections.
Graph randomGraph(std::mt19937& random)
{
    auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    auto trigger = [&]() -> TriggerDescriptor {
        switch (pick(4)) {
        case 0: {
            MidiDescriptor midi{pick(3), static_cast<std::uint8_t>(0x90 + pick(2)), static_cast<std::uint8_t>(pick(3))};
            if (pick(2)) midi.valueMin = static_cast<std::uint8_t>(pick(60));
            if (pick(2)) midi.valueMax = static_cast<std::uint8_t>(60 + pick(60));
            return midi;
        }
        case 1: return KeyCombo{static_cast<std::uint16_t>(pick(3)), static_cast<std::uint64_t>(pick(2)) << 20};
        case 2: return MouseTrigger{pick(3), 0, pick(2) ? 0.5 : 0.0};
        default: {
            MagicMouseGesture gesture{static_cast<MagicMouseGestureType>(pick(3)), 0, std::nullopt, std::nullopt};
            if (pick(2)) gesture.magnitudeMin = pick(100);
            return gesture;
        }
        }
    };
    Graph graph;
    const int count = 5 + pick(30);
    for (int i = 0; i < count; ++i) {
        switch (pick(5)) {
        case 0: graph.nodes.emplace_back(TriggerDefinition{trigger(), "T"}, Point{}); break;
        case 1: graph.nodes.emplace_back(CycleTriggerDefinition{trigger(), "C"}, Point{}); break;
        case 2: graph.nodes.emplace_back(SequenceTriggerDefinition(trigger(), "S"), Point{}); break;
        case 3: graph.nodes.emplace_back(DelayDefinition(1, "D"), Point{}); break;
        default: graph.nodes.emplace_back(ActionDefinition{OutputType::MouseClick{}, "A", {}}, Point{}); break;
        }
        if (i > 0 && pick(10) == 0) graph.nodes.back().id = graph.nodes[static_cast<std::size_t>(pick(i))].id;
    }
    for (int i = 0; i < count * 2; ++i) {
        const NodeID from = graph.nodes[static_cast<std::size_t>(pick(count))].id;
        const NodeID to = pick(8) == 0 ? NodeID() : graph.nodes[static_cast<std::size_t>(pick(count))].id;
        graph.connections.emplace_back(from, to, "out", "in", pick(4) != 0);
    }
    return graph;
}

}  // namespace

TEST(GraphIndex, AnswersExactlyLikeTheGraphAndTheMatcher)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        const Graph graph = randomGraph(random);
        const GraphIndex index(graph);
        for (const auto& node : graph.nodes) {
            EXPECT_EQ(ids(index.nodesConnected(node.id)), ids(graph.nodesConnected(node.id)));
            EXPECT_EQ(ids(index.actionNodesConnectedInOrder(node.id)), ids(graph.actionNodesConnectedInOrder(node.id)));
            if (const auto* trigger = TriggerMatcher::triggerOf(node.kind)) {
                for (std::uint8_t value : {0, 50, 100}) {
                    TriggerDescriptor input = *trigger;
                    if (const auto* midi = trigger->midi()) input = MidiDescriptor{2, midi->status, midi->data1};
                    EXPECT_EQ(index.matchingTriggers(input, value),
                              TriggerMatcher::findMatchingTriggerNodes(input, value, graph.nodes));
                }
                if (const auto* gesture = trigger->gesture()) {
                    const GestureMessage message{MagicMouseGesture{gesture->gestureType, gesture->modifiers, {}, {}}, 40};
                    EXPECT_EQ(index.matchingTriggers(message),
                              TriggerMatcher::findMatchingTriggerNodes(message, graph.nodes));
                }
            }
        }
        EXPECT_TRUE(index.nodesConnected(NodeID()).empty());
    }
}
