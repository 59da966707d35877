#pragma once

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <initializer_list>

namespace vantrel::test {

// Presses a resize handle, moves the pointer by each horizontal offset (from
// the press point) in turn, then releases.
inline void dragHandle(QWidget* handle, std::initializer_list<double> offsets)
{
    const QPointF local(0, 40);
    const QPointF global = handle->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &press);
    for (double dx : offsets) {
        QMouseEvent move(QEvent::MouseMove, local + QPointF(dx, 0), global + QPointF(dx, 0), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(handle, &move);
    }
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &release);
}

}  // namespace vantrel::test
