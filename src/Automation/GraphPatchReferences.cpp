#include "Automation/GraphPatchReferences.h"

#include "Automation/GraphAutomationError.h"
#include "Core/Uuid.h"

#include <algorithm>

namespace vantrel {

void GraphPatchReferences::append(GraphNode node, const std::optional<std::string>& alias, Graph& graph)
{
    if (alias) {
        if (Uuid::parse(*alias)) throw GraphAutomationError::invalidPatch("Patch aliases cannot be UUID strings.");
        if (aliases_.contains(*alias)) throw GraphAutomationError::duplicateReference(*alias);
    }
    const NodeID id = node.id;
    graph.nodes.push_back(std::move(node));
    if (!alias) return;
    try {
        aliases_.emplace(*alias, id);
    } catch (...) {
        graph.nodes.pop_back();  // out of memory: the node goes as well
        throw;
    }
}

NodeID GraphPatchReferences::resolveNode(std::string_view reference, const Graph& graph) const
{
    if (const auto alias = aliases_.find(reference); alias != aliases_.end()) return alias->second;
    const auto uuid = Uuid::parse(reference);
    if (!uuid) throw GraphAutomationError::invalidReference(std::string(reference));
    const NodeID id(*uuid);
    const bool present =
        std::any_of(graph.nodes.begin(), graph.nodes.end(), [&id](const GraphNode& node) { return node.id == id; });
    if (!present) throw GraphAutomationError::invalidReference(std::string(reference));
    return id;
}

ConnectionID GraphPatchReferences::resolveConnection(std::string_view reference, const Graph& graph) const
{
    const auto uuid = Uuid::parse(reference);
    if (!uuid) throw GraphAutomationError::invalidReference(std::string(reference));
    const ConnectionID id(*uuid);
    const bool present = std::any_of(graph.connections.begin(), graph.connections.end(),
                                     [&id](const GraphConnection& connection) { return connection.id == id; });
    if (!present) throw GraphAutomationError::invalidReference(std::string(reference));
    return id;
}

void GraphPatchReferences::forget(const NodeID& node)
{
    std::erase_if(aliases_, [&node](const auto& entry) { return entry.second == node; });
}

std::map<std::string, std::string> GraphPatchReferences::table() const
{
    std::map<std::string, std::string> out;
    for (const auto& [alias, node] : aliases_) out.emplace_hint(out.end(), alias, node.raw.toString());
    return out;
}

}  // namespace vantrel
