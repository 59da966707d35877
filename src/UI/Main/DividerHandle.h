#pragma once

#include <QWidget>

namespace vantrel {

// The 1-point line on a side panel's inner edge, and the only place to drag
// to resize it. A drag starts after 10 points of horizontal movement; from
// then on every move reports the pointer's movement since the press.
class DividerHandle : public QWidget {
    Q_OBJECT

public:
    static constexpr double minimumDragDistance = 10;

    explicit DividerHandle(QWidget* parent = nullptr);

signals:
    void dragStarted();
    // Pointer movement since the press, positive to the right.
    void dragChanged(double translation);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool dragging_ = false;
    QPointF pressPosition_;
};

}  // namespace vantrel
