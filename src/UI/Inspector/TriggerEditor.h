#pragma once

#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class TriggerTypePicker;

// The "Properties" content of a plain trigger node: the "Type" picker over
// the editor of the node's input. Choosing a type replaces the node's input
// by that type's default (name and application scope stay); the editor
// below follows once the node has changed.
class TriggerEditor : public PropertiesEditor {
    Q_OBJECT

public:
    TriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    TriggerTypePicker* typePicker() const { return picker_; }
    PropertiesEditor* inputEditor() const { return input_; }

    void refresh(const GraphNode& node) override;

private:
    TriggerTypePicker* picker_;
    PropertiesEditor* input_;
};

}  // namespace vantrel
