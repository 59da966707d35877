#pragma once

#include "Core/MagicMouseGesture.h"
#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class EditableOptionalNumberTextField;
class GestureTypePicker;
class LearnGestureButton;
class ModifierSection;

// The gesture input of a plain, cycle or sequence trigger: the gesture type
// (the sixteen picker types), the modifier keys, the accepted magnitude
// range (empty text: no bound; bounds are stored as typed, in any order)
// and Learn, which takes type and modifiers of the next gesture that
// reaches the engine and keeps the range.
class GestureTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    GestureTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                         QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    GestureTypePicker* typePicker() const { return type_; }
    ModifierSection* modifierSection() const { return modifiers_; }
    EditableOptionalNumberTextField* minimumField() const { return minimum_; }
    EditableOptionalNumberTextField* maximumField() const { return maximum_; }
    LearnGestureButton* learnButton() const { return learn_; }

    // Magnitudes show with two decimals.
    static QString magnitudeText(double magnitude);

private:
    void write(const MagicMouseGesture& gesture) { TriggerInputEditor::write(gesture); }

    MagicMouseGesture shown_;
    GestureTypePicker* type_;
    ModifierSection* modifiers_;
    EditableOptionalNumberTextField* minimum_;
    EditableOptionalNumberTextField* maximum_;
    LearnGestureButton* learn_;
};

}  // namespace vantrel
