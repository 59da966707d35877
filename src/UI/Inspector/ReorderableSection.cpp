#include "UI/Inspector/ReorderableSection.h"

#include "Platform/HapticFeedback.h"

#include <QLineF>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vantrel {

ReorderableSection::ReorderableSection(QWidget* card, MoveHandler onMove)
    : QObject(card), card_(card), onMove_(std::move(onMove))
{
    card_->installEventFilter(this);
}

void ReorderableSection::setPosition(int index, int total)
{
    index_ = index;
    total_ = total;
}

std::optional<std::pair<int, int>> ReorderableSection::move(int startIndex, int index, int total, double translation)
{
    if (total < 1) return std::nullopt;
    const int steps = static_cast<int>(std::trunc(translation / stepLength));
    const int target = std::max(std::min(startIndex + steps, total - 1), 0);
    if (target == index) return std::nullopt;
    return std::make_pair(index, target > index ? target + 1 : target);
}

bool ReorderableSection::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != card_) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        pressedAt_ = mouse->globalPosition();
        startIndex_ = index_;
        return true;  // the card takes the press, so the moves come to it
    }
    case QEvent::MouseMove: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (!pressedAt_ || !(mouse->buttons() & Qt::LeftButton)) return false;
        dragTo(mouse->globalPosition());
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !pressedAt_) return false;
        endDrag();
        return true;
    case QEvent::Hide:
        if (pressedAt_) endDrag();
        return false;
    default: return false;
    }
}

void ReorderableSection::dragTo(QPointF globalPosition)
{
    if (!dragging_) {
        if (QLineF(*pressedAt_, globalPosition).length() < minimumDragDistance) return;
        dragging_ = true;
        HapticFeedback::alignment();
    }
    dragOffset_ = globalPosition.y() - pressedAt_->y();
    emit dragChanged();
    if (const auto step = move(startIndex_, index_, total_, dragOffset_)) onMove_(step->first, step->second);
}

void ReorderableSection::endDrag()
{
    pressedAt_.reset();
    if (!dragging_) return;
    dragging_ = false;
    dragOffset_ = 0;
    emit dragChanged();
    HapticFeedback::alignment();
}

}  // namespace vantrel
