#pragma once

#include "UI/Inspector/ActionOutputEditor.h"

namespace vantrel {

class EditableNumberTextField;
class LearnMouseMoveButton;

// A pointer move: the position, and learning it from the user's next click
// elsewhere.
class MoveMouseActionEditor final : public ActionOutputEditor {
    Q_OBJECT

public:
    MoveMouseActionEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    EditableNumberTextField* xField() const { return x_; }
    EditableNumberTextField* yField() const { return y_; }
    LearnMouseMoveButton* learnButton() const { return learn_; }

private:
    void show(const ActionDefinition& definition) override;

    EditableNumberTextField* x_;
    EditableNumberTextField* y_;
    LearnMouseMoveButton* learn_;
};

}  // namespace vantrel
