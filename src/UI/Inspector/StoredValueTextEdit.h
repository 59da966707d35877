#pragma once

#include "UI/Inspector/FieldEdit.h"

#include <QPlainTextEdit>

namespace vantrel {

// A text view whose owner stores every change the user makes at once (its
// textChanged signal). Leaving the view ends the edit; Escape takes it back:
// the keeper above the view stores again the text the edit began with
// (FieldEdit), and the owner shows it. While there is an edit to take back
// the view claims Escape from the window's shortcuts; with no edit under way
// Ctrl+Z and Ctrl+Shift+Z go on to the window's Undo and Redo.
class StoredValueTextEdit : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit StoredValueTextEdit(QWidget* parent = nullptr);

    // Shows the stored text unless the view shows it already (the user's
    // own typing, which is stored, keeps its cursor); no change is reported.
    // Text changed elsewhere ends the edit under way, and the view's own
    // undo starts again from what it shows.
    void showStored(const QString& text);
    // An owner that hears textChanged, which comes for every change, calls
    // this first thing in its destructor: the view's signals then no longer
    // reach it while its widgets go (StoredValueLineEdit).
    void forgetOwner(const QObject* owner);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    FieldEdit edit_;
};

}  // namespace vantrel
