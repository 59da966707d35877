#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

namespace vantrel {

class Scheduler;

// Start-up work that the first window does not show (the launch update
// check's request, live input, the window icon): it runs once the first main
// window has been painted and its picture handed to the window system, so
// that the window appears sooner. It runs anyway when that window has not
// been painted after `patienceSeconds` (hidden or minimised), at the next
// turn of the event loop after the window went away, and at the next turn of
// the event loop when no main window opens before.
//
// Once quitting began the work that has not run is dropped, and so is any
// added later: a program on its way out starts no input, opens no MIDI
// client and shows no card.
class DeferredStartUp : public QObject {
    Q_OBJECT

public:
    static constexpr double patienceSeconds = 2;

    DeferredStartUp(Scheduler& scheduler, QObject* parent = nullptr);

    // Runs `work` when start-up ends, or at once when it has ended; never
    // once it was abandoned.
    void add(std::function<void()> work);
    // The first main window, whose first paint ends start-up; later calls
    // change nothing.
    void waitFor(QObject* window);
    // Quitting began: drops the work not run yet.
    void abandon();
    bool hasEnded() const { return ended_; }
    bool wasAbandoned() const { return abandoned_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    Scheduler& scheduler_;
    std::vector<std::function<void()>> work_;
    // Kept as a QObject: the window may be half destroyed when an event
    // reaches the filter, and its own type is gone by then.
    QPointer<QObject> window_;
    bool waiting_ = false;
    bool ended_ = false;
    bool abandoned_ = false;
};

}  // namespace vantrel
