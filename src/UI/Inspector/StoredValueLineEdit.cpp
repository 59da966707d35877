#include "UI/Inspector/StoredValueLineEdit.h"

#include <QKeyEvent>

namespace vantrel {

StoredValueLineEdit::StoredValueLineEdit(QWidget* parent) : QLineEdit(parent), edit_(*this)
{
    // Connected before any owner, so the keeper hears of the edit before the
    // owner stores its first change.
    connect(this, &QLineEdit::textEdited, this, [this] { edit_.changed(); });
    connect(this, &QLineEdit::returnPressed, this, [this] { finishEdit(); });
}

bool StoredValueLineEdit::isEditing() const
{
    // In a combo box the box holds the focus for its line edit.
    const QWidget* holder = focusProxy() ? focusProxy() : this;
    return holder->hasFocus() || window()->focusWidget() == holder;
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
