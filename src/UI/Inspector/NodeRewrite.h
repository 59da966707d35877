#pragma once

#include "Core/Graph.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {

// The changes the inspector makes to one node, each on a copy of the graph.
// The node is the first one with the id. None means "no such node: write
// nothing"; any graph that comes back is assigned to the engine as a whole.
namespace NodeRewrite {

// The node's name replaced, whatever its kind; everything else stays.
std::optional<Graph> renaming(Graph graph, const NodeID& id, std::string name);
// The node's kind replaced by `kind` with the node's current name.
std::optional<Graph> restoringKind(Graph graph, const NodeID& id, NodeKind kind);
// The node's enabled flag set (also when it already has that value).
std::optional<Graph> settingEnabled(Graph graph, const NodeID& id, bool enabled);

// The definition of a node of kind D replaced by what `build` makes of it.
// A node of another kind stays as it is, `build` is not run, and the graph
// still comes back unchanged.
template <class D>
std::optional<Graph> rewriting(Graph graph, const NodeID& id, const std::function<D(D)>& build)
{
    for (GraphNode& node : graph.nodes) {
        if (node.id != id) continue;
        if (D* definition = node.kind.get<D>()) *definition = build(std::move(*definition));
        return graph;
    }
    return std::nullopt;
}

}  // namespace NodeRewrite

}  // namespace vantrel
