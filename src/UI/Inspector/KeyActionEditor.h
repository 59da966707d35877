#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class KeyNameLabel;
class LearnKeyboardButton;
class ModifierSection;

// A key action: its key code with the key's name beside it, its modifiers,
// and learning both from the next key combination the user presses.
class KeyActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    KeyActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    EditableNumberTextField* keyCodeField() const { return keyCode_; }
    KeyNameLabel* keyName() const { return keyName_; }
    ModifierSection* modifiers() const { return modifiers_; }
    LearnKeyboardButton* learnButton() const { return learn_; }

private:
    void show(const ActionDefinition& definition) override;

    EditableNumberTextField* keyCode_;
    KeyNameLabel* keyName_;
    ModifierSection* modifiers_;
    LearnKeyboardButton* learn_;
};

}  // namespace vantrel
