#include "UI/Main/DividerHandle.h"

#include "UI/BandedFill.h"
#include "UI/VTTheme.h"

#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace vantrel {

DividerHandle::DividerHandle(QWidget* parent) : QWidget(parent)
{
    setFixedWidth(1);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Only a point wide: the cursor tells the user it is there to drag.
    setCursor(Qt::SizeHorCursor);
}

void DividerHandle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    fillRectInBands(painter, rect(), VTTheme::borderSubtle());
}

void DividerHandle::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = true;
    dragging_ = false;
    pressPosition_ = event->globalPosition();
    event->accept();
}

void DividerHandle::mouseMoveEvent(QMouseEvent* event)
{
    if (!pressed_) return QWidget::mouseMoveEvent(event);
    const QPointF moved = event->globalPosition() - pressPosition_;
    if (!dragging_) {
        if (std::hypot(moved.x(), moved.y()) < minimumDragDistance) return;
        dragging_ = true;
        emit dragStarted();
    }
    emit dragChanged(moved.x());
    event->accept();
}

void DividerHandle::mouseReleaseEvent(QMouseEvent* event)
{
    pressed_ = false;
    dragging_ = false;
    event->accept();
}

}  // namespace vantrel
