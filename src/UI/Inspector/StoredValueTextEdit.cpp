#include "UI/Inspector/StoredValueTextEdit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace vantrel {

StoredValueTextEdit::StoredValueTextEdit(QWidget* parent) : QPlainTextEdit(parent), edit_(*this)
{
    // Connected before the owner, so the keeper hears of the edit before the
    // owner stores its first change. The owner's own showing is silent.
    connect(this, &QPlainTextEdit::textChanged, this, [this] { edit_.changed(); });
}

void StoredValueTextEdit::showStored(const QString& text)
{
    if (toPlainText() == text) {
        // With nothing typed, the view's own undo would only bring back text
        // that was stored once and has been replaced since.
        if (!edit_.underWay()) document()->clearUndoRedoStacks();
        return;
    }
    // Changed elsewhere: what was typed, and stored, has been replaced, so
    // that edit is over and can no longer be taken back.
    edit_.end();
    const QSignalBlocker quiet(this);
    setPlainText(text);
}

void StoredValueTextEdit::forgetOwner(const QObject* owner) { disconnect(this, nullptr, owner, nullptr); }

bool StoredValueTextEdit::event(QEvent* event)
{
    if (FieldEdit::claimsCancel(event, [this] { return edit_.canTakeBack(); })) return true;
    if (FieldEdit::isHistoryKey(event) && !edit_.underWay()) {
        event->ignore();
        return false;
    }
    return QPlainTextEdit::event(event);
}

void StoredValueTextEdit::keyPressEvent(QKeyEvent* event)
{
    if (FieldEdit::isCancelPress(event)) {
        const bool takesBack = edit_.canTakeBack();
        if (takesBack) edit_.takeBack();
        event->setAccepted(takesBack);
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void StoredValueTextEdit::focusOutEvent(QFocusEvent* event)
{
    QPlainTextEdit::focusOutEvent(event);
    if (FieldEdit::leavesField(event)) edit_.end();
}

}  // namespace vantrel
