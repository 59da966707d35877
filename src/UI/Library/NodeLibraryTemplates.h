#pragma once

#include "Core/GraphNode.h"
#include "Core/Uuid.h"
#include "UI/Library/NodeTemplate.h"

namespace vantrel {

class GraphEngine;
class PetalStore;

// The node library's fixed templates. They never read the per-kind node
// defaults ("Set as Default" changes only what the canvas's quick-add makes)
// and never touch the canvas state: a new node lands at its template's own
// model point, unselected, whatever the view shows.
class NodeLibraryTemplates {
public:
    // A new enabled node with a fresh id. `petalID` is the Petal a
    // show-Petal template opens; the other templates ignore it.
    static GraphNode makeNode(NodeTemplate which, const Uuid& petalID = Uuid::random());

    // Appends the template's node to the engine's graph (one assignment, so
    // one undo step). The show-Petal template first ensures the default
    // Petal in `petals`; when that fails the node is added all the same,
    // naming a fresh id, and a console line says why.
    static NodeID append(GraphEngine& engine, NodeTemplate which, PetalStore& petals);
    static NodeID append(GraphEngine& engine, NodeTemplate which);
};

}  // namespace vantrel
