#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class LearnMousePositionButton;
class ModifierSection;
class SegmentedPicker;

// A click at a screen position: the position, the button, the modifiers
// held, and learning all four from the user's next click elsewhere.
class ClickAtPositionActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    ClickAtPositionActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    EditableNumberTextField* xField() const { return x_; }
    EditableNumberTextField* yField() const { return y_; }
    SegmentedPicker* buttonPicker() const { return button_; }
    ModifierSection* modifiers() const { return modifiers_; }
    LearnMousePositionButton* learnButton() const { return learn_; }

private:
    void show(const ActionDefinition& definition) override;

    EditableNumberTextField* x_;
    EditableNumberTextField* y_;
    SegmentedPicker* button_;
    ModifierSection* modifiers_;
    LearnMousePositionButton* learn_;
};

}  // namespace vantrel
