#pragma once

#include <QObject>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>

namespace vantrel {

// Catches every wheel event over one view before any widget sees it, reports
// it and swallows it, so that nothing under the pointer inside the view
// (a node card, an editor) scrolls. Wheel events elsewhere, in the same or
// another window, pass on untouched.
//
// Deltas are as the event carries them: the touchpad's pixel deltas when it
// sends them, otherwise the wheel's angle deltas (120 a notch). The location
// is in the view's own coordinates (origin top-left). Ctrl among the
// modifiers stands for the zoom modifier.
class ScrollZoomCatcher : public QObject {
public:
    using OnScroll = std::function<void(double deltaX, double deltaY, QPointF location, Qt::KeyboardModifiers)>;

    // Starts catching at once; stops when destroyed or when `view` goes.
    ScrollZoomCatcher(QWidget* view, OnScroll onScroll, QObject* parent = nullptr);
    ~ScrollZoomCatcher() override;

    // Stops catching; a second call does nothing.
    void stop();

    // The platform's rectangle rule: the left and top edges are inside, the
    // right and bottom edges are not.
    static bool contains(QSizeF size, QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> view_;
    OnScroll onScroll_;
    bool installed_ = false;
};

}  // namespace vantrel
