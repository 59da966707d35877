#pragma once

#include "UI/Inspector/FieldEdit.h"

#include <QLineEdit>

#include <functional>
#include <optional>

namespace vantrel {

// A line edit over a value that its owner stores. Once an edit is over it
// shows the stored value, never text that was not stored:
//
// - Return and leaving the field end the edit. The owner commits what it
//   accepts on the line edit's own signals (returnPressed, editingFinished);
//   after the field is left it shows the stored value, so text the owner
//   refused is gone.
// - Escape takes the edit back: the field shows the stored value, and where
//   the owner stores while the user types, the keeper above the field stores
//   again what was stored when the edit began (FieldEdit). While there is
//   something to take back the field claims Escape from the window's
//   shortcuts; with nothing to take back the key goes on (to the window,
//   whose Escape clears its selection, or to a dialog, which closes).
// - Ctrl+Z and Ctrl+Shift+Z are the field's text undo and redo while an
//   edit is under way or the field shows text that is not stored; otherwise
//   they go on to the window's Undo and Redo (FieldEdit::isHistoryKey).
// - A pop-up that the field opens (its context menu, a combo box's list), or
//   another window taking the keyboard, does not end the edit: the field
//   keeps the keyboard focus of its window and the typed text.
//
// - What is stored changing from elsewhere (Revert to Saved, another preset
//   opened, Undo and Redo, a Learn button, another window) shows in the
//   field at once, with the field's own text undo starting again from there,
//   unless an edit is under way: only typing since the value was stored is
//   ever stored. How an edit under way meets such a change depends on when
//   the owner stores (Storing): typing not stored yet stays, to be stored or
//   taken back; typing stored already was replaced, so the field shows what
//   replaced it and the edit is over.
//
// The owner tells the field what is stored, as the field would show it, and
// how to show it if setting the text is not all (in a combo box, the box
// shows its value its own way), and calls followStored() after every change
// that may have changed it. A field told nothing is shown anew by its owner.
// An owner (other than the field
// itself) that gives the field these functions or hears a signal the field
// sends without the user's typing (editingFinished) lets go of it first thing
// in its destructor (forgetOwner).
class StoredValueLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit StoredValueLineEdit(QWidget* parent = nullptr);

    // When the owner stores what the user types.
    enum class Storing { whenEditEnds, whileTyping };

    void setStoredText(std::function<QString()> storedText) { storedText_ = std::move(storedText); }
    void setShowStored(std::function<void()> showStored) { showStored_ = std::move(showStored); }
    void setStoring(Storing storing) { storing_ = storing; }
    // What is stored may have changed: the field shows it as the rules above
    // say. Only a change of the stored text counts, so that text refused at
    // Return stays to be mended while other parts of the graph change.
    void followStored();
    // The owner's destructor calls this first: from then on the field asks
    // the owner nothing and tells it nothing (the functions above, and its
    // signals connected to the owner). Qt would end those connections only
    // after the owner's widgets went, and they still get events on the way:
    // a window that goes closes, hides them and takes their keyboard.
    void forgetOwner(const QObject* owner);
    // Whether Escape has something to take back: an edit that the keeper
    // above the field takes back, or text that is not what is stored.
    bool hasEditToTakeBack() const;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

    // Return ended the edit, or the field was left (after the owner took
    // what it accepts); leaving the field shows the stored value next.
    virtual void finishEdit() { edit_.end(); }
    FieldEdit& edit() { return edit_; }
    void showStored();

private:
    // Shows what is stored, with no text undo behind it.
    void showStoredAfresh();

    std::function<QString()> storedText_;
    std::function<void()> showStored_;
    Storing storing_ = Storing::whenEditEnds;
    // The stored text that followStored() last met.
    std::optional<QString> followed_;
    FieldEdit edit_;
};

}  // namespace vantrel
