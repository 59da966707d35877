#pragma once

#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class EditableNumberTextField;

// A delay node: how many seconds the rest of its chain waits, never stored
// below 1 ms (there is no upper bound). The node's name stays.
class DelayEditor final : public PropertiesEditor {
    Q_OBJECT

public:
    DelayEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    EditableNumberTextField* secondsField() const { return seconds_; }

    void refresh(const GraphNode& node) override;

private:
    EditableNumberTextField* seconds_;
};

}  // namespace vantrel
