#pragma once

#include "Core/GraphNode.h"
#include "Engine/ChainInput.h"

#include <cstdint>
#include <optional>
#include <unordered_set>
#include <vector>

namespace vantrel {

class GraphEngine;

// Runs the chains behind fired nodes: action nodes at once (depth first, in
// connection order), the rest of a chain behind a delay node later. Chains
// end at trigger and label nodes.
class ChainExecutor {
public:
    using Input = ChainInput;

    explicit ChainExecutor(GraphEngine& engine);

    // Runs the enabled nodes of `nodes` and what follows them; collects the
    // ids of the action nodes performed now (not those behind a delay).
    void execute(const std::vector<GraphNode>& nodes, Input input, std::unordered_set<NodeID>& actionNodeIDs);

private:
    // `path` holds the action nodes of the current synchronous walk: a chain
    // that leads back to one of them without a delay between stops there
    // instead of recursing for ever, while a node reached by two different
    // paths still runs on both.
    void walk(const std::vector<GraphNode>& nodes, Input input, std::unordered_set<NodeID>& actionNodeIDs,
              std::unordered_set<NodeID>& path);

    GraphEngine& engine_;
};

}  // namespace vantrel
