#include "UI/Inspector/StoredValueLineEdit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

namespace vantrel {

StoredValueLineEdit::StoredValueLineEdit(QWidget* parent) : QLineEdit(parent), edit_(*this)
{
    // Connected before any owner, so the keeper hears of the edit before the
    // owner stores its first change.
    connect(this, &QLineEdit::textEdited, this, [this] { edit_.changed(); });
    connect(this, &QLineEdit::returnPressed, this, [this] { finishEdit(); });
}

void StoredValueLineEdit::followStored()
{
    if (!storedText_) return;
    const QString stored = storedText_();
    if (followed_ == stored) return;
    followed_ = stored;
    if (edit_.underWay()) {
        if (storing_ == Storing::whenEditEnds) {
            edit_.restart();
            return;
        }
        if (text() == stored) return;  // what the user typed, as stored
        edit_.end();
    }
    showStoredAfresh();
}

void StoredValueLineEdit::showStoredAfresh()
{
    showStored();
    // Setting the text is what empties a line edit's undo history.
    if (isUndoAvailable() || isRedoAvailable()) {
        const QSignalBlocker quiet(this);
        setText(text());
    }
}

bool StoredValueLineEdit::hasEditToTakeBack() const
{
    return edit_.canTakeBack() || (storedText_ && text() != storedText_());
}

void StoredValueLineEdit::forgetOwner(const QObject* owner)
{
    storedText_ = nullptr;
    showStored_ = nullptr;
    disconnect(this, nullptr, owner, nullptr);
}

void StoredValueLineEdit::showStored()
{
    if (showStored_)
        showStored_();
    else if (storedText_ && text() != storedText_())
        setText(storedText_());
}

bool StoredValueLineEdit::event(QEvent* event)
{
    if (FieldEdit::claimsCancel(event, [this] { return hasEditToTakeBack(); })) return true;
    if (FieldEdit::isHistoryKey(event) && !edit_.underWay() && !hasEditToTakeBack()) {
        event->ignore();
        return false;
    }
    return QLineEdit::event(event);
}

void StoredValueLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (FieldEdit::isCancelPress(event)) {
        const bool takesBack = hasEditToTakeBack();
        if (takesBack) {
            edit_.takeBack();
            showStored();
        }
        event->setAccepted(takesBack);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void StoredValueLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);  // editingFinished: the owner commits what it accepts
    if (!FieldEdit::leavesField(event)) return;
    finishEdit();
    showStored();
}

}  // namespace vantrel
