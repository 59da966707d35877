#pragma once

#include "Core/Graph.h"
#include "Engine/GraphIndex.h"

#include <unordered_set>
#include <vector>

namespace vantrel {

// Walks over the chains behind nodes, following enabled connections.
namespace ChainAnalysis {

// The longest sum of delays along any path of enabled action and delay nodes
// starting at `nodes`. A path that comes back to a node already on it ends
// there; a node reached by two paths counts on both. Delays that are not
// finite positive numbers count as 0.
double maxSequenceDuration(const GraphIndex& graph, const std::vector<GraphNode>& nodes,
                           std::unordered_set<NodeID>& visited);

// Whether a key action can be reached behind the node through delay and
// action nodes (breadth first; nodes' own enabled flags are not looked at).
bool leadsToKeyAction(const GraphIndex& graph, const NodeID& from);

}  // namespace ChainAnalysis

}  // namespace vantrel
