#include "UI/Canvas/ScrollZoomCatcher.h"

#include <QApplication>
#include <QWheelEvent>

namespace vantrel {

ScrollZoomCatcher::ScrollZoomCatcher(QWidget* view, OnScroll onScroll, QObject* parent)
    : QObject(parent), view_(view), onScroll_(std::move(onScroll))
{
    // An application-wide filter sees the event before the widget under the
    // pointer does, which a filter on the view alone would not.
    if (qApp) {
        qApp->installEventFilter(this);
        installed_ = true;
    }
}

ScrollZoomCatcher::~ScrollZoomCatcher() { stop(); }

void ScrollZoomCatcher::stop()
{
    if (!installed_) return;
    if (qApp) qApp->removeEventFilter(this);
    installed_ = false;
}

bool ScrollZoomCatcher::contains(QSizeF size, QPointF point)
{
    return point.x() >= 0 && point.y() >= 0 && point.x() < size.width() && point.y() < size.height();
}

bool ScrollZoomCatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Wheel) return false;
    QWidget* view = view_.data();
    auto* target = qobject_cast<QWidget*>(watched);
    if (!view || !target || !view->isVisible() || target->window() != view->window()) return false;
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPointF location = view->mapFromGlobal(wheel->globalPosition());
    if (!contains(view->size(), location)) return false;
    const QPointF delta = wheel->pixelDelta().isNull() ? QPointF(wheel->angleDelta()) : QPointF(wheel->pixelDelta());
    if (onScroll_) onScroll_(delta.x(), delta.y(), location, wheel->modifiers());
    wheel->accept();
    return true;
}

}  // namespace vantrel
