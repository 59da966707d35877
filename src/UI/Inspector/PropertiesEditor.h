#pragma once

#include "Core/GraphNode.h"
#include "UI/Inspector/FieldEditKeeper.h"

#include <QWidget>

#include <optional>

namespace vantrel {

class InspectorEditing;

// Which editor a node needs in the "Properties" card. Nodes of the same
// shape are shown by one editor that refreshes in place; a change of shape
// (another kind of node, another kind of input or action) builds another.
struct PropertiesEditorShape {
    NodeKind::Type kind = NodeKind::Type::trigger;
    // The trigger kind of trigger, cycle and sequence nodes; the output case
    // of action nodes; 0 otherwise.
    int variant = 0;
    // Sequence nodes: 1 + the cancel trigger's kind, 0 without one.
    int cancelVariant = 0;

    static PropertiesEditorShape of(const GraphNode& node);

    friend bool operator==(const PropertiesEditorShape&, const PropertiesEditorShape&) = default;
};

// The editor of one node in the "Properties" card. It is built for one node
// and one shape and keeps its widgets while the user works in it: after
// every change of the graph the panel calls refresh() with the node as it
// now stands, and the editor updates its controls in place (a field being
// typed in keeps its text and focus). Its edits go through the panel's
// InspectorEditing. When the node or its shape changes, the panel builds a
// new editor once the current event is handled, never inside a control's
// own signal.
//
// It keeps the edits of its fields: when the user begins to change a field
// it remembers the node as stored, and when the edit is taken back (Escape,
// or text that stands for no value) it stores that again, whatever the
// field stored on the way. The node's name is the Basic card's and stays.
class PropertiesEditor : public QWidget, public FieldEditKeeper {
    Q_OBJECT

public:
    PropertiesEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    const NodeID& nodeID() const { return nodeID_; }
    const PropertiesEditorShape& shape() const { return shape_; }

    // Whether refresh() can show `node`: by default the same node in the
    // same shape.
    virtual bool fits(const GraphNode& node) const;
    // Shows the node's current values; only called with a node that fits.
    virtual void refresh(const GraphNode& node) = 0;

    void fieldEditBegan() override;
    void fieldEditTakenBack() override;
    void fieldEditEnded() override;

protected:
    InspectorEditing& editing() const { return editing_; }

private:
    NodeID nodeID_;
    PropertiesEditorShape shape_;
    InspectorEditing& editing_;
    // The node's kind when the edit of one of the fields began.
    std::optional<NodeKind> editStart_;
};

}  // namespace vantrel
