#pragma once

#include "Core/Graph.h"

#include <optional>
#include <unordered_set>

namespace vantrel {

class CanvasState;

// The selection of one canvas as a value: the selected nodes, the primary
// one among them (the node the inspector edits) and the selected cable. The
// rules below change it the way clicks and keys do.
struct CanvasSelection {
    std::optional<NodeID> node;
    std::unordered_set<NodeID> nodes;
    std::optional<ConnectionID> connection;

    // A click on a node card. Without Shift the node becomes the only
    // selected one; with Shift it is toggled (removed as below). Any click on
    // a card drops the selected cable.
    void click(const NodeID& id, bool shift);

    // The node is selected no more; when it was the primary, that role goes
    // to a remaining member (none when none remain). The cable stays.
    void remove(const NodeID& id);
    // The same for the selection `canvas` holds, for a node deleted from the
    // graph: a deleted node is selected no more, so one that undo brings back
    // is not drawn selected while the inspector shows no selection, and a
    // single node left selected is the one the inspector shows.
    static void removeNode(CanvasState& canvas, const NodeID& id);

    // Every node of the graph; the primary is one of them (none for an
    // empty graph). The selected cable is dropped.
    void selectAll(const Graph& graph);

    void clear();

    friend bool operator==(const CanvasSelection&, const CanvasSelection&) = default;
};

}  // namespace vantrel
