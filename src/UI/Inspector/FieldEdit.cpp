#include "UI/Inspector/FieldEdit.h"

#include "UI/Inspector/FieldEditKeeper.h"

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

bool FieldEdit::isCancelQuestion(const QEvent* event)
{
    return event->type() == QEvent::ShortcutOverride
           && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel);
}

bool FieldEdit::isCancelPress(const QEvent* event)
{
    return event->type() == QEvent::KeyPress && static_cast<const QKeyEvent*>(event)->matches(QKeySequence::Cancel);
}

}  // namespace vantrel
