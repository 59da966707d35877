#include "Automation/GraphValidator.h"

#include "Core/Graph.h"

#include <QString>

#include <unordered_set>
#include <vector>

namespace vantrel::GraphValidator {

namespace {

using Severity = GraphValidationIssue::Severity;

// The values that occur more than once, each once, in the order their
// second occurrence was met.
template <class Id>
std::vector<Id> duplicates(const std::vector<Id>& ids)
{
    std::unordered_set<Id> seen;
    std::unordered_set<Id> repeated;
    std::vector<Id> out;
    seen.reserve(ids.size());
    for (const Id& id : ids)
        if (!seen.insert(id).second && repeated.insert(id).second) out.push_back(id);
    return out;
}

template <class Items>
auto idsOf(const Items& items)
{
    std::vector<decltype(items.front().id)> ids;
    ids.reserve(items.size());
    for (const auto& item : items) ids.push_back(item.id);
    return ids;
}

bool isBlank(const std::string& text) { return QString::fromStdString(text).trimmed().isEmpty(); }

}  // namespace

GraphValidationReport validate(const Graph& graph)
{
    std::vector<GraphValidationIssue> issues;
    auto report = [&issues](Severity severity, const char* code, std::string message, std::optional<std::string> id) {
        issues.push_back({severity, code, std::move(message), std::move(id)});
    };

    if (isBlank(graph.name)) report(Severity::warning, "empty_graph_name", "The graph has no name.", std::nullopt);

    const auto nodeIDs = idsOf(graph.nodes);
    for (const NodeID& id : duplicates(nodeIDs)) {
        const std::string text = id.raw.toString();
        report(Severity::error, "duplicate_node_id", "Multiple nodes use ID " + text + ".", text);
    }
    for (const ConnectionID& id : duplicates(idsOf(graph.connections))) {
        const std::string text = id.raw.toString();
        report(Severity::error, "duplicate_connection_id", "Multiple connections use ID " + text + ".", text);
    }

    const std::unordered_set<NodeID> existing(nodeIDs.begin(), nodeIDs.end());
    std::unordered_set<NodeID> connected;
    connected.reserve(graph.connections.size() * 2);
    for (const GraphConnection& connection : graph.connections) {
        const bool missingSource = !existing.contains(connection.fromNode);
        const bool missingDestination = !existing.contains(connection.toNode);
        const bool toItself = connection.fromNode == connection.toNode;
        if (missingSource || missingDestination || toItself) {
            const std::string text = connection.id.raw.toString();
            if (missingSource)
                report(Severity::error, "missing_source_node",
                       "Connection " + text + " references a missing source node.", text);
            if (missingDestination)
                report(Severity::error, "missing_destination_node",
                       "Connection " + text + " references a missing destination node.", text);
            if (toItself) report(Severity::error, "self_connection", "A node cannot connect to itself.", text);
        }
        connected.insert(connection.fromNode);
        connected.insert(connection.toNode);
    }

    for (const GraphNode& node : graph.nodes) {
        if (!node.enabled || node.kind.type() == NodeKind::Type::label || connected.contains(node.id)) continue;
        report(Severity::warning, "isolated_node", node.kind.name() + " is enabled but not connected.",
               node.id.raw.toString());
    }
    return GraphValidationReport::of(std::move(issues));
}

}  // namespace vantrel::GraphValidator
