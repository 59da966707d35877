#pragma once

#include <QLineEdit>

#include <functional>

namespace vantrel {

// A line edit over a value that its owner stores. Once an edit is over it
// shows the stored value, never text that was not stored:
//
// - Return and leaving the field end the edit. The owner commits what it
//   accepts on the line edit's own signals (returnPressed, editingFinished);
//   after the field is left it shows the stored value, so text the owner
//   refused or never commits is gone.
// - Escape shows the stored value and commits nothing. With nothing to take
//   back the key goes on to the field's parents (a dialog closes).
// - A pop-up that the field opens (its context menu, a combo box's list), or
//   another window taking the keyboard, does not end the edit: the field
//   keeps the keyboard focus of its window and the typed text.
//
// The owner tells the field how to show the stored value; in a combo box,
// that is the box's own way of showing its value.
class StoredValueLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit StoredValueLineEdit(QWidget* parent = nullptr);

    void setShowStored(std::function<void()> showStored) { showStored_ = std::move(showStored); }
    // Whether an edit may be under way: the field has its window's keyboard
    // focus, also while the window is not active.
    bool isEditing() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    // Whether the text changed.
    bool showStored();

    std::function<void()> showStored_;
};

}  // namespace vantrel
