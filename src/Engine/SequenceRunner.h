#pragma once

#include "Core/GraphNode.h"
#include "Core/SequenceTriggerDefinition.h"
#include "Engine/ChainInput.h"
#include "Platform/Time/Scheduler.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace vantrel {

class GraphEngine;

// The repeated runs of sequence-trigger nodes: each run performs the node's
// chain `iterations` times, waiting between two runs for the chain's longest
// delay path plus the repeat delay. At most one run per node; starting a node
// again replaces its run.
class SequenceRunner {
public:
    static constexpr double minimumPause = 0.1;

    explicit SequenceRunner(GraphEngine& engine);
    ~SequenceRunner();

    // Starts (or restarts from run 1) the node's sequence; its first run
    // happens on the next turn of the event loop.
    void start(const GraphNode& node, ChainInput input);
    // Stops the node's run: no further run starts and the node stops showing
    // as running. Parts of a chain already waiting behind delays still run.
    void cancel(const NodeID& node);
    void cancelAll();
    // Stops the runs of nodes that are no longer in the graph.
    void cancelMissing(const std::unordered_set<NodeID>& presentNodes);

    const std::unordered_set<NodeID>& runningNodeIDs() const { return running_; }

private:
    struct Run;

    void step(const std::shared_ptr<Run>& run);
    void finish(const std::shared_ptr<Run>& run);
    void stop(const std::shared_ptr<Run>& run);
    void setRunning(const NodeID& node, bool running);

    GraphEngine& engine_;
    std::unordered_map<NodeID, std::shared_ptr<Run>> active_;
    std::unordered_set<NodeID> running_;
};

}  // namespace vantrel
