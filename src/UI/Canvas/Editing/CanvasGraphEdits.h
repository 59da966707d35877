#pragma once

#include "Core/Graph.h"

#include <optional>
#include <string>

namespace vantrel {

// The graph changes the canvas makes, each on a copy of the graph.
class CanvasGraphEdits {
public:
    // The node and every connection from or to it removed, the rest in order.
    static Graph removingNode(Graph graph, const NodeID& id);

    // The first node with the id switched on or off; none when there is no such node.
    static std::optional<Graph> togglingNode(Graph graph, const NodeID& id);
    // The same for the first connection with the id.
    static std::optional<Graph> togglingConnection(Graph graph, const ConnectionID& id);

    // A label node's text replaced, exactly as typed; font size and name
    // stay. None when the node is gone or is not a label.
    static std::optional<Graph> settingLabelText(Graph graph, const NodeID& id, std::string text);

    static Graph appending(Graph graph, GraphNode node);
};

}  // namespace vantrel
