#pragma once

#include "Core/Graph.h"
#include "UI/Canvas/Editing/CanvasSelection.h"

#include <QPointF>
#include <QSizeF>

#include <string>

namespace vantrel {

class CanvasState;
class GraphEngine;
class NodeDefaults;

// The edits that the canvas's pointer, menu and key handling share. Each
// reads the engine's graph when it runs, changes a copy and assigns the
// whole graph back.
class CanvasEditOperations {
public:
    CanvasEditOperations(GraphEngine& engine, CanvasState& canvas, NodeDefaults& defaults);

    GraphEngine& engine() const { return engine_; }
    CanvasState& canvas() const { return canvas_; }
    NodeDefaults& defaults() const { return defaults_; }

    CanvasSelection selection() const;
    void setSelection(const CanvasSelection& selection);

    // A node of the kind from its stored default (else the built-in one),
    // centred on `modelPoint`, appended above all others. The selection stays.
    NodeID addDefault(NodeKind::Type type, QPointF modelPoint);

    // Stops the node's running sequence, removes it with its connections and
    // takes it out of the selection (CanvasSelection::removeNode).
    void deleteNode(const NodeID& id);

    // A label's new text, exactly as typed; a node that is gone or is no
    // label is left alone.
    void setLabelText(const NodeID& id, const std::string& text);

    // Stores the selected node's definition as its kind's default; false
    // when no node has the selected id.
    bool storeSelectedAsDefault();

    // The pointer in model space for adding by key, in a view of `size`.
    QPointF currentMouseModelPoint(QSizeF size) const;

private:
    GraphEngine& engine_;
    CanvasState& canvas_;
    NodeDefaults& defaults_;
};

}  // namespace vantrel
