#pragma once

#include "Core/GraphIdentifiers.h"

#include <QWidget>

#include <optional>

namespace vantrel {

class DestructiveButton;
class InspectorEditing;

// The content of the "Actions" card: "Delete Node", which removes the node
// and its connections at once, without asking (undo brings them back).
class ActionsSection : public QWidget {
    Q_OBJECT

public:
    explicit ActionsSection(InspectorEditing& editing, QWidget* parent = nullptr);

    DestructiveButton* deleteButton() const { return delete_; }
    void showNode(const NodeID& node) { node_ = node; }

private:
    InspectorEditing& editing_;
    DestructiveButton* delete_;
    std::optional<NodeID> node_;
};

}  // namespace vantrel
