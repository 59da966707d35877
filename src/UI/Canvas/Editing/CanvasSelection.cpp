#include "UI/Canvas/Editing/CanvasSelection.h"

#include "UI/Canvas/CanvasState.h"

namespace vantrel {

void CanvasSelection::click(const NodeID& id, bool shift)
{
    if (!shift) {
        node = id;
        nodes = {id};
    } else if (nodes.contains(id)) {
        remove(id);
    } else {
        nodes.insert(id);
        node = id;
    }
    connection.reset();
}

void CanvasSelection::remove(const NodeID& id)
{
    nodes.erase(id);
    if (node == id) node = nodes.empty() ? std::nullopt : std::optional<NodeID>(*nodes.begin());
}

void CanvasSelection::removeNode(CanvasState& canvas, const NodeID& id)
{
    CanvasSelection selection{canvas.selectedNodeID(), canvas.selectedNodeIDs(), canvas.selectedConnectionID()};
    selection.remove(id);
    if (selection.nodes != canvas.selectedNodeIDs()) canvas.setSelectedNodeIDs(std::move(selection.nodes));
    if (selection.node != canvas.selectedNodeID()) canvas.setSelectedNodeID(selection.node);
}

void CanvasSelection::selectAll(const Graph& graph)
{
    nodes.clear();
    for (const auto& n : graph.nodes) nodes.insert(n.id);
    node = nodes.empty() ? std::nullopt : std::optional<NodeID>(*nodes.begin());
    connection.reset();
}

void CanvasSelection::clear()
{
    node.reset();
    nodes.clear();
    connection.reset();
}

}  // namespace vantrel
