#pragma once

#include "Core/GraphIdentifiers.h"
#include "UI/Inspector/StoredValueLineEdit.h"

#include <QWidget>

#include <optional>

namespace vantrel {

class EnabledSwitch;
class InspectorEditing;
struct GraphNode;

// The content of the "Basic" card: the node's name and its enabled switch.
// The name field keeps what the user types until Return or leaving the field
// (Tab, a click elsewhere) commits it to the node being edited; Escape writes
// nothing and shows the stored name again. The node's name changing
// elsewhere leaves text being typed alone; otherwise the field shows the
// stored name, also while it holds the keyboard. The switch always shows the
// stored flag.
class BasicSection : public QWidget {
    Q_OBJECT

public:
    explicit BasicSection(InspectorEditing& editing, QWidget* parent = nullptr);
    ~BasicSection() override;

    StoredValueLineEdit* nameField() const { return name_; }
    EnabledSwitch* enabledSwitch() const { return enabled_; }

    // The node the card edits, as it now stands; the name field shows its
    // name unless the user is typing a new one.
    void showNode(const GraphNode& node);
    // What the name field holds, when a selection change loads it.
    void loadName(const QString& name);

private:
    void commitName();

    InspectorEditing& editing_;
    StoredValueLineEdit* name_;
    EnabledSwitch* enabled_;
    std::optional<NodeID> node_;
    QString storedName_;
};

}  // namespace vantrel
