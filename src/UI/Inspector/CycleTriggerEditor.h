#pragma once

#include "UI/Inspector/PropertiesEditor.h"

namespace vantrel {

class ReadableBorderedButton;
class SegmentedPicker;
class ThemedLabel;
class TriggerTypeSegments;

// The "Properties" content of a cycle trigger node: the stepping direction;
// which connected action the next firing runs, "Current: 2 of 3", with
// Reset (back to the first action, no graph change, no undo step), or "No
// actions connected"; the trigger type; and the editor of the trigger's
// input below it. The step row follows the node's firings while shown.
class CycleTriggerEditor final : public PropertiesEditor {
    Q_OBJECT

public:
    CycleTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    SegmentedPicker* directionPicker() const { return direction_; }
    ThemedLabel* stepText() const { return step_; }
    ReadableBorderedButton* resetButton() const { return reset_; }
    ThemedLabel* noActionsText() const { return noActions_; }
    TriggerTypeSegments* typePicker() const { return type_; }
    PropertiesEditor* inputEditor() const { return input_; }

private:
    SegmentedPicker* direction_;
    int shownDirection_ = 0;
    QWidget* stepRow_;
    ThemedLabel* step_;
    ReadableBorderedButton* reset_;
    ThemedLabel* noActions_;
    TriggerTypeSegments* type_;
    PropertiesEditor* input_;
};

}  // namespace vantrel
