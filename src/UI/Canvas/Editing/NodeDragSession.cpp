#include "UI/Canvas/Editing/NodeDragSession.h"

#include <cmath>

namespace vantrel {

bool NodeDragSession::passesThreshold(Point translation)
{
    return std::hypot(translation.x, translation.y) >= threshold;
}

NodeDragSession::NodeDragSession(const Graph& graph, CanvasSelection& selection, const NodeID& dragged)
{
    if (!selection.nodes.contains(dragged)) {
        selection.nodes = {dragged};
        selection.node = dragged;
    }
    for (const auto& id : selection.nodes) {
        for (const auto& node : graph.nodes) {
            if (node.id == id) {
                startPositions_.emplace(id, node.position);
                break;
            }
        }
    }
}

Graph NodeDragSession::moved(Graph graph, Point translation, double zoom) const
{
    const Point delta{translation.x / zoom, translation.y / zoom};
    for (const auto& [id, start] : startPositions_) {
        for (auto& node : graph.nodes) {
            if (node.id == id) {
                node.position = {start.x + delta.x, start.y + delta.y};
                break;
            }
        }
    }
    return graph;
}

}  // namespace vantrel
