#include "UI/Canvas/Editing/CanvasGraphEdits.h"

namespace vantrel {

Graph CanvasGraphEdits::removingNode(Graph graph, const NodeID& id)
{
    std::erase_if(graph.connections, [&](const GraphConnection& c) { return c.fromNode == id || c.toNode == id; });
    std::erase_if(graph.nodes, [&](const GraphNode& n) { return n.id == id; });
    return graph;
}

std::optional<Graph> CanvasGraphEdits::togglingNode(Graph graph, const NodeID& id)
{
    for (auto& node : graph.nodes) {
        if (node.id == id) {
            node.enabled = !node.enabled;
            return graph;
        }
    }
    return std::nullopt;
}

std::optional<Graph> CanvasGraphEdits::togglingConnection(Graph graph, const ConnectionID& id)
{
    for (auto& connection : graph.connections) {
        if (connection.id == id) {
            connection.enabled = !connection.enabled;
            return graph;
        }
    }
    return std::nullopt;
}

std::optional<Graph> CanvasGraphEdits::settingLabelText(Graph graph, const NodeID& id, std::string text)
{
    for (auto& node : graph.nodes) {
        if (node.id != id) continue;
        auto* label = node.kind.get<LabelDefinition>();
        if (!label) return std::nullopt;
        label->text = std::move(text);
        return graph;
    }
    return std::nullopt;
}

Graph CanvasGraphEdits::appending(Graph graph, GraphNode node)
{
    graph.nodes.push_back(std::move(node));
    return graph;
}

}  // namespace vantrel
