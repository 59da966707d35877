#include "UI/WheelGuard.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QScrollBar>
#include <QWidget>

namespace vantrel {

namespace {

constexpr char valueControlProperty[] = "vantrelValueControl";

// The control still takes the focus from a click or Tab.
void refuseWheelFocus(QWidget* control)
{
    if (control->focusPolicy() == Qt::WheelFocus) control->setFocusPolicy(Qt::StrongFocus);
}

}  // namespace

WheelGuard::WheelGuard(QObject* parent) : QObject(parent)
{
    // Controls polished from now on are seen as they are polished; those
    // already made are put under the rule here.
    for (QWidget* widget : QApplication::allWidgets())
        if (isValueControl(widget)) refuseWheelFocus(widget);
    qApp->installEventFilter(this);
}

WheelGuard::~WheelGuard()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool WheelGuard::isValueControl(const QWidget* widget)
{
    if (!widget) return false;
    if (qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)) return true;
    if (qobject_cast<const QAbstractSlider*>(widget)) return !qobject_cast<const QScrollBar*>(widget);
    return widget->property(valueControlProperty).toBool();
}

void WheelGuard::markValueControl(QWidget* widget)
{
    widget->setProperty(valueControlProperty, true);
    refuseWheelFocus(widget);
}

bool WheelGuard::eventFilter(QObject* watched, QEvent* event)
{
    const auto type = event->type();
    if ((type != QEvent::Wheel && type != QEvent::Polish) || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (!isValueControl(widget)) return false;
    if (type == QEvent::Polish) {
        refuseWheelFocus(widget);
        return false;
    }
    // A control that never takes the focus (the overlays' palettes, which
    // leave the focus with the application in front) keeps its wheel.
    if (widget->hasFocus() || widget->focusPolicy() == Qt::NoFocus) return false;
    // Not delivered: Qt hands an ignored wheel on to the parents, up to the
    // scroll area around the control.
    event->ignore();
    return true;
}

}  // namespace vantrel
