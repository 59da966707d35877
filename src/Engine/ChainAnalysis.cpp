#include "Engine/ChainAnalysis.h"

#include <cmath>
#include <deque>

namespace vantrel::ChainAnalysis {

double maxSequenceDuration(const GraphIndex& graph, const std::vector<GraphNode>& nodes, std::unordered_set<NodeID>& visited)
{
    double result = 0;
    for (const auto& node : nodes) {
        if (!node.enabled || visited.contains(node.id)) continue;
        visited.insert(node.id);
        double length = -1;
        if (node.kind.type() == NodeKind::Type::action) {
            length = maxSequenceDuration(graph, graph.nodesConnected(node.id), visited);
        } else if (const auto* delay = node.kind.get<DelayDefinition>()) {
            const double own = std::isfinite(delay->delaySeconds) && delay->delaySeconds > 0 ? delay->delaySeconds : 0;
            length = own + maxSequenceDuration(graph, graph.nodesConnected(node.id), visited);
        }
        if (length >= 0 && result <= length) result = length;
        visited.erase(node.id);
    }
    return result;
}

bool leadsToKeyAction(const GraphIndex& graph, const NodeID& from)
{
    std::unordered_set<NodeID> visited{from};
    std::deque<GraphNode> queue;
    for (auto& node : graph.nodesConnected(from)) queue.push_back(std::move(node));
    while (!queue.empty()) {
        const GraphNode node = std::move(queue.front());
        queue.pop_front();
        if (!visited.insert(node.id).second) continue;
        bool follow = false;
        if (node.kind.type() == NodeKind::Type::delay) {
            follow = true;
        } else if (const auto* action = node.kind.get<ActionDefinition>()) {
            if (action->output.kind() == OutputType::Case::key) return true;
            follow = true;
        }
        if (follow)
            for (auto& next : graph.nodesConnected(node.id)) queue.push_back(std::move(next));
    }
    return false;
}

}  // namespace vantrel::ChainAnalysis
