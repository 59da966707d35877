#include "UI/Keys/WindowKeyMonitor.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QWidget>

namespace vantrel {

WindowKeyMonitor::WindowKeyMonitor(QWidget* owner, Handler handler)
    : QObject(owner), owner_(owner), handler_(std::move(handler))
{
    qApp->installEventFilter(this);
}

WindowKeyMonitor::~WindowKeyMonitor()
{
    if (qApp) qApp->removeEventFilter(this);
}

bool WindowKeyMonitor::textInputHasFocus()
{
    const QWidget* focus = QApplication::focusWidget();
    if (!focus) return false;
    return qobject_cast<const QLineEdit*>(focus) || qobject_cast<const QTextEdit*>(focus)
           || qobject_cast<const QPlainTextEdit*>(focus) || qobject_cast<const QAbstractSpinBox*>(focus);
}

bool WindowKeyMonitor::eventFilter(QObject* watched, QEvent* event)
{
    const bool down = event->type() == QEvent::KeyPress;
    if ((!down && event->type() != QEvent::KeyRelease) || !owner_ || !watched->isWidgetType())
        return QObject::eventFilter(watched, event);

    QWidget* window = owner_->window();
    auto* target = static_cast<QWidget*>(watched);
    if (target->window() != window || QApplication::activeWindow() != window || !owner_->isVisible())
        return QObject::eventFilter(watched, event);

    auto* keyEvent = static_cast<QKeyEvent*>(event);
    const auto key = VirtualKeyPress::from(*keyEvent);
    if (!key) return QObject::eventFilter(watched, event);
    return handler_(down ? Phase::down : Phase::up, *key, *keyEvent);
}

}  // namespace vantrel
