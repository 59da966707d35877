#pragma once

#include <QObject>
#include <QPointF>

#include <functional>
#include <optional>
#include <utility>

class QWidget;

namespace vantrel {

// Drag-to-reorder for one section card. A press on the card itself (not on
// a control inside it) followed by a vertical drag of more than 5 points
// picks the card up: every full 100 points of travel from where the drag
// began is one place up or down. The card's place is reported through
// `onMove(from, to)` in the convention of moving one entry of a list to an
// offset counted before it is taken out (one step down from the top is
// (0, 2), one step up from the bottom of three is (2, 1)). Feedback plays
// when a drag starts and when it ends.
//
// The steps count from the place where the drag began, not from the place
// the card has reached: once a card has moved one step, the next events of
// the same drag do not move it again until the travel asks for another place.
class ReorderableSection : public QObject {
    Q_OBJECT

public:
    static constexpr double minimumDragDistance = 5;
    static constexpr double stepLength = 100;

    using MoveHandler = std::function<void(int from, int to)>;

    // Watches `card`'s own mouse events.
    ReorderableSection(QWidget* card, MoveHandler onMove);

    // The card's current place among `total` cards (0 = top).
    void setPosition(int index, int total);
    int index() const { return index_; }

    bool isDragging() const { return dragging_; }
    // Vertical travel since the drag began, positive downwards; 0 at rest.
    double dragOffset() const { return dragOffset_; }

    // The move a drag asks for: the card began at `startIndex`, is now at
    // `index` of `total`, and has travelled `translation` points. None when
    // the card is already where the travel points.
    static std::optional<std::pair<int, int>> move(int startIndex, int index, int total, double translation);

signals:
    // The drag started, moved or ended.
    void dragChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void dragTo(QPointF globalPosition);
    void endDrag();

    QWidget* card_;
    MoveHandler onMove_;
    int index_ = 0;
    int total_ = 1;
    std::optional<QPointF> pressedAt_;
    int startIndex_ = 0;
    bool dragging_ = false;
    double dragOffset_ = 0;
};

}  // namespace vantrel
