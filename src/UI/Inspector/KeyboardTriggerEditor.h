#pragma once

#include "Core/KeyCombo.h"
#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class KeyNameLabel;
class LearnKeyboardButton;
class ModifierSection;

// The key combination of a plain, cycle or sequence trigger: a Learn
// button, the modifier keys and the key. A plain trigger edits the key code
// in a number field, the key's name beside it; cycle and sequence triggers
// show the key's name ("Key: J") and change it by learning only. A learned combination keeps shift, control,
// option and command, never "fn".
class KeyboardTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    KeyboardTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                          QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    LearnKeyboardButton* learnButton() const { return learn_; }
    ModifierSection* modifierSection() const { return modifiers_; }
    // Plain triggers only.
    EditableNumberTextField* keyCodeField() const { return keyCodeField_; }
    // The key's name as the keyboard layout gives it: beside the field of a
    // plain trigger ("J"), under the modifiers of cycle and sequence
    // triggers ("Key: J").
    KeyNameLabel* keyName() const { return keyName_; }

private:
    KeyCombo shown_;
    LearnKeyboardButton* learn_;
    ModifierSection* modifiers_;
    EditableNumberTextField* keyCodeField_ = nullptr;
    KeyNameLabel* keyName_ = nullptr;
};

}  // namespace vantrel
