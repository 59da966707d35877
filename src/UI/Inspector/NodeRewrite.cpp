#include "UI/Inspector/NodeRewrite.h"

namespace vantrel::NodeRewrite {

namespace {

template <class Change>
std::optional<Graph> changingNode(Graph graph, const NodeID& id, Change change)
{
    for (GraphNode& node : graph.nodes) {
        if (node.id != id) continue;
        change(node);
        return graph;
    }
    return std::nullopt;
}

}  // namespace

std::optional<Graph> renaming(Graph graph, const NodeID& id, std::string name)
{
    return changingNode(std::move(graph), id, [&name](GraphNode& node) { node.kind.setName(std::move(name)); });
}

std::optional<Graph> restoringKind(Graph graph, const NodeID& id, NodeKind kind)
{
    return changingNode(std::move(graph), id, [&kind](GraphNode& node) {
        kind.setName(node.kind.name());
        node.kind = std::move(kind);
    });
}

std::optional<Graph> settingEnabled(Graph graph, const NodeID& id, bool enabled)
{
    return changingNode(std::move(graph), id, [enabled](GraphNode& node) { node.enabled = enabled; });
}

}  // namespace vantrel::NodeRewrite
