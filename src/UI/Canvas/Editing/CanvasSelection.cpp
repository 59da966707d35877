#include "UI/Canvas/Editing/CanvasSelection.h"

namespace vantrel {

void CanvasSelection::click(const NodeID& id, bool shift)
{
    if (!shift) {
        node = id;
        nodes = {id};
    } else if (nodes.contains(id)) {
        nodes.erase(id);
        if (node == id) node = nodes.empty() ? std::nullopt : std::optional<NodeID>(*nodes.begin());
    } else {
        nodes.insert(id);
        node = id;
    }
    connection.reset();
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
