#include "UI/Inspector/StoredValueLineEdit.h"

#include <QKeyEvent>

namespace vantrel {

StoredValueLineEdit::StoredValueLineEdit(QWidget* parent) : QLineEdit(parent) {}

bool StoredValueLineEdit::isEditing() const
{
    // In a combo box the box holds the focus for its line edit.
    const QWidget* holder = focusProxy() ? focusProxy() : this;
    return holder->hasFocus() || window()->focusWidget() == holder;
}

bool StoredValueLineEdit::showStored()
{
    const QString before = text();
    if (showStored_) showStored_();
    return text() != before;
}

void StoredValueLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->setAccepted(showStored());
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void StoredValueLineEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);  // editingFinished: the owner commits what it accepts
    const Qt::FocusReason reason = event->reason();
    if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return;
    showStored();
}

}  // namespace vantrel
