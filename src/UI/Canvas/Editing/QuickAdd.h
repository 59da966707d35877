#pragma once

#include "Core/GraphNode.h"
#include "Core/Point.h"

#include <optional>

namespace vantrel {

class NodeDefaults;

// Nodes made on the canvas from the context menu or by key: from the default
// stored for the kind with "Set as Default", else from a built-in
// definition, always enabled, with a fresh id.
class QuickAdd {
public:
    // The built-in definition of a kind.
    static NodeKind builtIn(NodeKind::Type type);
    // The stored default of the kind, else the built-in one; a stored
    // default that cannot be read counts as none.
    static NodeKind definition(NodeKind::Type type, const NodeDefaults& defaults);
    static GraphNode makeNode(NodeKind::Type type, Point modelPoint, const NodeDefaults& defaults);

    // Stores the node's whole definition, name included, as its kind's default.
    static void storeAsDefault(const GraphNode& node, NodeDefaults& defaults);

    // Where a context-menu add item puts its node, in view space: the last
    // secondary click, else the centre of a view of `width` × `height`
    // moved right by the item's own offset (so that items chosen one after
    // the other do not land on one another).
    static Point menuViewPoint(NodeKind::Type type, std::optional<Point> lastContextClick, double width,
                               double height);

    // The pointer's view point for adding by key: the last pointer location
    // pulled back into the view, else the view's centre.
    static Point pointerViewPoint(std::optional<Point> pointer, double width, double height);

    // The centre of a node added by key under the pointer (model point):
    // triggers put their output port, the others their input port, under it.
    static Point keyPlacement(NodeKind::Type type, Point pointerModel);
};

}  // namespace vantrel
