#include "UI/Inspector/FieldEdit.h"

#include "UI/Inspector/FieldEditKeeper.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace vantrel {

FieldEditKeeper* FieldEdit::keeper() const
{
    for (QWidget* widget = field_.parentWidget(); widget; widget = widget->parentWidget())
        if (auto* keeper = dynamic_cast<FieldEditKeeper*>(widget)) return keeper;
    return nullptr;
}

void FieldEdit::changed()
{
    if (underWay_) return;
    underWay_ = true;
    if (FieldEditKeeper* k = keeper()) k->fieldEditBegan();
}

void FieldEdit::takeBack()
{
    if (!underWay_) return;
    underWay_ = false;
    if (FieldEditKeeper* k = keeper()) k->fieldEditTakenBack();
}

void FieldEdit::end()
{
    if (!underWay_) return;
    underWay_ = false;
    if (FieldEditKeeper* k = keeper()) k->fieldEditEnded();
}

void FieldEdit::restart()
{
    if (!underWay_) return;
    if (FieldEditKeeper* k = keeper()) {
        k->fieldEditEnded();
        k->fieldEditBegan();
    }
}

bool FieldEdit::claimsCancel(QEvent* event, const std::function<bool()>& somethingToTakeBack)
{
    if (event->type() != QEvent::ShortcutOverride
        || !static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel) || !somethingToTakeBack())
        return false;
    event->accept();
    return true;
}

bool FieldEdit::isCancelPress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel);
}

bool FieldEdit::isHistoryKey(const QEvent* event)
{
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    return key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo);
}

bool FieldEdit::leavesField(const QFocusEvent* event)
{
    const Qt::FocusReason reason = event->reason();
    return reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason;
}

}  // namespace vantrel
