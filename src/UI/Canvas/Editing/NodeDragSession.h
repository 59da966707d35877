#pragma once

#include "Core/Graph.h"
#include "Core/Point.h"
#include "UI/Canvas/Editing/CanvasSelection.h"

#include <unordered_map>

namespace vantrel {

// One drag of nodes on the canvas. The press becomes a drag only once the
// pointer has travelled `threshold` view points; from then on every node to
// move sits at its start position plus the translation divided by the zoom.
class NodeDragSession {
public:
    static constexpr double threshold = 5;

    // True once a translation (view points, from the press) makes a drag.
    static bool passesThreshold(Point translation);

    // Starts a drag of `dragged`: a member of the selection moves the whole
    // selection (which stays as it is), any other node collapses the
    // selection to itself and moves alone. Selected ids without a node are
    // skipped.
    NodeDragSession(const Graph& graph, CanvasSelection& selection, const NodeID& dragged);

    // The graph with the moved positions; nodes that have gone are skipped.
    Graph moved(Graph graph, Point translation, double zoom) const;

    const std::unordered_map<NodeID, Point>& startPositions() const { return startPositions_; }

private:
    std::unordered_map<NodeID, Point> startPositions_;
};

}  // namespace vantrel
