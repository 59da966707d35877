#pragma once

#include "Core/KeyCombo.h"
#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class LearnKeyboardButton;
class ModifierSection;
class ThemedLabel;

// The key combination of a plain, cycle or sequence trigger: a Learn
// button, the modifier keys and the key code. A plain trigger edits the key
// code in a number field; cycle and sequence triggers show it as text and
// change it by learning only. A learned combination keeps shift, control,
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
    // Cycle and sequence triggers only: "Key Code: 36".
    ThemedLabel* keyCodeText() const { return keyCodeText_; }

private:
    KeyCombo shown_;
    LearnKeyboardButton* learn_;
    ModifierSection* modifiers_;
    EditableNumberTextField* keyCodeField_ = nullptr;
    ThemedLabel* keyCodeText_ = nullptr;
};

}  // namespace vantrel
