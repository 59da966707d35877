#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class ThemedLabel;

// A plain click: only which button it clicks ("Button: Left"), which is
// not changed here; new click actions click the left button.
class MouseClickActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    MouseClickActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    ThemedLabel* buttonText() const { return button_; }

    // "Left", "Right", "Middle".
    static QString buttonTitle(OutputType::MouseButton button);

private:
    void show(const ActionDefinition& definition) override;

    ThemedLabel* button_;
};

}  // namespace vantrel
