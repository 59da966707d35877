#pragma once

#include "Core/KeyCombo.h"
#include "Petal/Editor/PetalTargetEditor.h"

class QLabel;

namespace vantrel {

class LearnKeyboardButton;
class ModifierFlagsToggles;

// A key combination: what it reads (the key named as the keyboard layout
// names it, again when the layout changes) and its key code, "Learn" (the next key
// pressed, here or in another application, with the modifiers held) and
// the four modifier toggles, which keep the key.
class PetalKeyTargetEditor : public PetalTargetEditor {
    Q_OBJECT

public:
    explicit PetalKeyTargetEditor(PetalEditorController& editor, QWidget* parent = nullptr);

    QLabel* combination() const { return combination_; }
    QLabel* code() const { return code_; }
    LearnKeyboardButton* learnButton() const { return learn_; }
    ModifierFlagsToggles* modifierToggles() const { return modifiers_; }

protected:
    void showEntry(const PetalEntry& entry, bool newItem) override;

private:
    void nameCombination();

    KeyCombo shown_;
    QLabel* combination_;
    QLabel* code_;
    LearnKeyboardButton* learn_;
    ModifierFlagsToggles* modifiers_;
};

}  // namespace vantrel
