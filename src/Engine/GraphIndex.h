#pragma once

#include "Core/GestureMessage.h"
#include "Core/Graph.h"
#include "Core/TriggerDescriptor.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace vantrel {

// Lookup tables over one graph, so that dispatch and chain walks cost time in
// proportion to what they find rather than to the size of the graph. Gives
// exactly the answers of TriggerMatcher and of Graph's queries. Built again
// whenever the engine's graph changes; refers into that graph.
class GraphIndex {
public:
    GraphIndex() = default;
    explicit GraphIndex(const Graph& graph);

    // Enabled or not, plain triggers first, then cycle, then sequence
    // triggers, each in node order.
    std::vector<const GraphNode*> matchingTriggers(const TriggerDescriptor& input, std::uint8_t value) const;
    std::vector<const GraphNode*> matchingTriggers(const GestureMessage& message) const;

    // Graph::nodesConnected and Graph::actionNodesConnectedInOrder.
    std::vector<GraphNode> nodesConnected(const NodeID& from) const;
    std::vector<GraphNode> actionNodesConnectedInOrder(const NodeID& from) const;

    // The first node with the id, or null.
    const GraphNode* node(const NodeID& id) const;

private:
    // Triggers grouped by what identifies their input; the position in the
    // node list keeps the three-pass order.
    struct Key {
        std::uint8_t type;
        std::uint64_t a;
        std::uint64_t b;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    static Key keyOf(const TriggerDescriptor& trigger);

    std::vector<const GraphNode*> collect(const Key& key, const auto& matches) const;

    const Graph* graph_ = nullptr;
    std::unordered_map<Key, std::vector<std::size_t>, KeyHash> triggers_;  // node positions, in pass order
    std::unordered_map<NodeID, const GraphNode*> nodes_;                   // first node with each id
    std::unordered_map<NodeID, std::vector<NodeID>> outgoing_;             // enabled connections' targets
};

}  // namespace vantrel
