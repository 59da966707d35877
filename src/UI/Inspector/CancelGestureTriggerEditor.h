#pragma once

#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class GestureTypePicker;
class LearnGestureButton;

// A sequence's gesture cancel trigger: its type, from all twenty gesture
// types, and Learn, which takes type and modifiers of the next gesture.
// Both change only a cancel trigger that is still a gesture, and keep its
// magnitude range as stored.
class CancelGestureTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    CancelGestureTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    GestureTypePicker* typePicker() const { return type_; }
    LearnGestureButton* learnButton() const { return learn_; }

private:
    // The cancel gesture as stored, with `edit` applied; a cancel trigger
    // that is no longer a gesture stays as it is.
    void changeGesture(const std::function<void(MagicMouseGesture&)>& edit);

    GestureTypePicker* type_;
    LearnGestureButton* learn_;
};

}  // namespace vantrel
