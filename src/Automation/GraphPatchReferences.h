#pragma once

#include "Core/Graph.h"
#include "Core/GraphIdentifiers.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The aliases one graph patch gives the nodes it adds, and how its
// operations name nodes and connections: a node by an alias or by its
// identifier's UUID text (either letter case), a connection only by its
// identifier. An alias is never UUID text, so the two cannot be confused.
// Lives for one application of one patch.
class GraphPatchReferences {
public:
    const std::map<std::string, NodeID, std::less<>>& aliases() const { return aliases_; }

    // Registers the alias (when given) for the node and appends the node.
    // Fails with invalidPatch for UUID text and duplicateReference for an
    // alias already in use; on failure neither the table nor the graph changes.
    void append(GraphNode node, const std::optional<std::string>& alias, Graph& graph);

    // An alias gives its node without looking at the graph; otherwise the
    // UUID text must name a node of the graph. Fails with invalidReference.
    NodeID resolveNode(std::string_view reference, const Graph& graph) const;
    // Only UUID text naming a connection of the graph; aliases are not consulted.
    ConnectionID resolveConnection(std::string_view reference, const Graph& graph) const;

    // Forgets every alias of the node (it was removed).
    void forget(const NodeID& node);

    // Alias -> identifier text, for the patch result.
    std::map<std::string, std::string> table() const;

private:
    std::map<std::string, NodeID, std::less<>> aliases_;
};

}  // namespace vantrel
