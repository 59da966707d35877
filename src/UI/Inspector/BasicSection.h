#pragma once

#include "Core/GraphIdentifiers.h"

#include <QWidget>

#include <optional>

class QLineEdit;

namespace vantrel {

class EnabledSwitch;
class InspectorEditing;
struct GraphNode;

// The content of the "Basic" card: the node's name and its enabled switch.
// The name field keeps what the user types until Return commits it (leaving
// the field writes nothing); it is loaded with the node's name only when
// another node is selected. The switch always shows the stored flag.
class BasicSection : public QWidget {
    Q_OBJECT

public:
    explicit BasicSection(InspectorEditing& editing, QWidget* parent = nullptr);

    QLineEdit* nameField() const { return name_; }
    EnabledSwitch* enabledSwitch() const { return enabled_; }

    // The node the card edits, as it now stands; the name field is left alone.
    void showNode(const GraphNode& node);
    // What the name field holds, when a selection change loads it.
    void loadName(const QString& name);

private:
    void commitName();

    InspectorEditing& editing_;
    QLineEdit* name_;
    EnabledSwitch* enabled_;
    std::optional<NodeID> node_;
};

}  // namespace vantrel
