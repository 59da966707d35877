#include "Engine/SequenceRunner.h"

#include "Engine/ChainAnalysis.h"
#include "Engine/ChainExecutor.h"
#include "Engine/GraphEngine.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

struct SequenceRunner::Run {
    NodeID node;
    std::int64_t runCount = 1;
    double repeatPause = minimumPause;
    ChainExecutor::Input input;
    std::int64_t index = 0;
    bool cancelled = false;
    bool finished = false;
    ScheduledTask pending;  // the next step, while waiting
};

SequenceRunner::SequenceRunner(GraphEngine& engine) : engine_(engine) {}

SequenceRunner::~SequenceRunner() = default;

void SequenceRunner::setRunning(const NodeID& node, bool running)
{
    const bool changed = running ? running_.insert(node).second : running_.erase(node) > 0;
    if (changed) emit engine_.runningSequencesChanged();
}

void SequenceRunner::start(const GraphNode& node, ChainInput input)
{
    const auto* definition = node.kind.get<SequenceTriggerDefinition>();
    if (!definition) return;
    if (auto it = active_.find(node.id); it != active_.end()) {
        auto previous = it->second;
        active_.erase(it);
        stop(previous);
    }
    setRunning(node.id, false);
    setRunning(node.id, true);

    auto run = std::make_shared<Run>();
    run->node = node.id;
    // Values read from a file are taken as they are; the run applies its floors.
    run->runCount = definition->iterations >= 2 ? definition->iterations : 1;
    run->repeatPause = std::isfinite(definition->repeatDelay) && definition->repeatDelay > minimumPause
                           ? definition->repeatDelay
                           : minimumPause;
    run->input = std::move(input);
    run->pending = engine_.services_.scheduler->schedule(0, &engine_, [this, run] { step(run); });
    active_[node.id] = run;
}

void SequenceRunner::step(const std::shared_ptr<Run>& run)
{
    run->pending = {};
    if (run->cancelled) return finish(run);
    const std::vector<GraphNode> chain = engine_.index().nodesConnected(run->node);
    if (chain.empty()) return finish(run);

    std::unordered_set<NodeID> fired;
    engine_.chains_->execute(chain, run->input, fired);
    if (!fired.empty()) {
        engine_.setFiredActionNodes(std::move(fired));
        engine_.services_.scheduler->schedule(GraphEngine::highlightSeconds, &engine_,
                                              [this] { engine_.setFiredActionNodes({}); });
    }
    if (run->index >= run->runCount - 1 || run->cancelled) return finish(run);

    // Wait until the delayed parts of this run have had time to fire.
    std::unordered_set<NodeID> visited{run->node};
    const double chainDuration =
        ChainAnalysis::maxSequenceDuration(engine_.index(), engine_.index().nodesConnected(run->node), visited);
    const double pause = std::max(minimumPause, chainDuration + run->repeatPause);
    ++run->index;
    run->pending = engine_.services_.scheduler->schedule(pause, &engine_, [this, run] { step(run); });
}

// Cancels a run: its pending wait ends early and the run ends on the next
// turn of the event loop, where it clears its running mark unless a newer
// run of the same node has taken over.
void SequenceRunner::stop(const std::shared_ptr<Run>& run)
{
    if (run->cancelled || run->finished) return;
    run->cancelled = true;
    run->pending.cancel();
    run->pending = engine_.services_.scheduler->schedule(0, &engine_, [this, run] { finish(run); });
}

void SequenceRunner::finish(const std::shared_ptr<Run>& run)
{
    if (run->finished) return;
    run->finished = true;
    const auto it = active_.find(run->node);
    if (it != active_.end() && it->second != run) return;  // a newer run owns the node now
    if (it != active_.end()) active_.erase(it);
    setRunning(run->node, false);
}

void SequenceRunner::cancel(const NodeID& node)
{
    if (auto it = active_.find(node); it != active_.end()) {
        auto run = it->second;
        active_.erase(it);
        stop(run);
    }
    setRunning(node, false);
}

void SequenceRunner::cancelAll()
{
    auto runs = std::move(active_);
    active_.clear();
    for (auto& [node, run] : runs) stop(run);
    if (!running_.empty()) {
        running_.clear();
        emit engine_.runningSequencesChanged();
    }
}

void SequenceRunner::cancelMissing(const std::unordered_set<NodeID>& presentNodes)
{
    for (auto it = active_.begin(); it != active_.end();) {
        if (presentNodes.contains(it->first)) {
            ++it;
            continue;
        }
        auto run = it->second;
        it = active_.erase(it);
        stop(run);  // the run clears its own running mark when it ends
    }
}

}  // namespace vantrel
