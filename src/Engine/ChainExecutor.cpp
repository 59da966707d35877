#include "Engine/ChainExecutor.h"

#include "Actions/MidiEchoLedger.h"
#include "Engine/ActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"

#include <cmath>

namespace vantrel {

namespace {

// A wait read from a file may be anything; one that is not a finite positive
// number of seconds does not wait.
double sanitizedWait(double seconds) { return std::isfinite(seconds) && seconds > 0 ? seconds : 0; }

}  // namespace

ChainExecutor::ChainExecutor(GraphEngine& engine) : engine_(engine) {}

void ChainExecutor::execute(const std::vector<GraphNode>& nodes, Input input, std::unordered_set<NodeID>& actionNodeIDs)
{
    std::unordered_set<NodeID> path;
    walk(nodes, input, actionNodeIDs, path);
}

void ChainExecutor::walk(const std::vector<GraphNode>& nodes, Input input, std::unordered_set<NodeID>& actionNodeIDs,
                         std::unordered_set<NodeID>& path)
{
    for (const GraphNode& node : nodes) {
        if (!node.enabled) continue;
        if (const auto* action = node.kind.get<ActionDefinition>()) {
            if (path.contains(node.id)) continue;  // a loop without a delay: stop here
            const std::vector<GraphNode> successors = engine_.index().nodesConnected(node.id);
            const MidiEchoLedger::Scope echoes(input.cause);
            const auto outcome = engine_.services_.actions->run(*action, input.value, input.magnitude);
            if (outcome == ActionRunner::Outcome::accessibilityDenied) engine_.refreshSystemPermissions();
            actionNodeIDs.insert(node.id);
            if (!successors.empty()) {
                path.insert(node.id);
                walk(successors, input, actionNodeIDs, path);
                path.erase(node.id);
            }
        } else if (const auto* delay = node.kind.get<DelayDefinition>()) {
            std::vector<GraphNode> successors = engine_.index().nodesConnected(node.id);
            if (successors.empty()) continue;
            // The nodes behind the delay run as they are now; what follows them
            // is looked up when they run.
            engine_.services_.scheduler->schedule(
                sanitizedWait(delay->delaySeconds), &engine_,
                [this, successors = std::move(successors), input] {
                    std::unordered_set<NodeID> ids;  // delayed actions are not shown as fired
                    execute(successors, input, ids);
                });
        }
        // Trigger, cycle-trigger, sequence-trigger and label nodes end a chain.
    }
}

}  // namespace vantrel
