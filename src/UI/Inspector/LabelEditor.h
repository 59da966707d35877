#pragma once

#include "UI/Inspector/PropertiesEditor.h"

class QLineEdit;

namespace vantrel {

class EditableNumberTextField;
class StoredValueLineEdit;

// A label node: its text (written on every change; empty is allowed) and
// its font size, never stored below 12 points. Any edit raises a smaller
// size stored by a file to 12. The node's name stays.
class LabelEditor final : public PropertiesEditor {
    Q_OBJECT

public:
    LabelEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);
    ~LabelEditor() override;

    QLineEdit* textField() const;
    EditableNumberTextField* fontSizeField() const { return fontSize_; }

    void refresh(const GraphNode& node) override;

private:
    StoredValueLineEdit* text_;
    EditableNumberTextField* fontSize_;
    QString storedText_;
};

}  // namespace vantrel
