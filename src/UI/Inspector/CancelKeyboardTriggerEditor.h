#pragma once

#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class LearnKeyboardButton;

// A sequence's key-combination cancel trigger, which is only ever learned:
// "Key Combo" over a Learn button. Each learned combination replaces the
// cancel trigger and is written to the console.
class CancelKeyboardTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    CancelKeyboardTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode&) override {}

    LearnKeyboardButton* learnButton() const { return learn_; }

private:
    LearnKeyboardButton* learn_;
};

}  // namespace vantrel
