#pragma once

#include "Core/Graph.h"

#include <optional>
#include <unordered_set>

namespace vantrel {

// The selection of one canvas as a value: the selected nodes, the primary
// one among them (the node the inspector edits) and the selected cable. The
// rules below change it the way clicks and keys do.
struct CanvasSelection {
    std::optional<NodeID> node;
    std::unordered_set<NodeID> nodes;
    std::optional<ConnectionID> connection;

    // A click on a node card. Without Shift the node becomes the only
    // selected one; with Shift it is toggled, and removing the primary hands
    // that role to a remaining member (none when none remain). Any click on
    // a card drops the selected cable.
    void click(const NodeID& id, bool shift);

    // Every node of the graph; the primary is one of them (none for an
    // empty graph). The selected cable is dropped.
    void selectAll(const Graph& graph);

    void clear();

    friend bool operator==(const CanvasSelection&, const CanvasSelection&) = default;
};

}  // namespace vantrel
