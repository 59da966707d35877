#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace vantrel {

class Scheduler;

// Start-up work that the first window does not show (the launch update
// check's request, live input, the window icon): it runs once the first main
// window has been painted and its picture handed to the window system, so
// that the window appears sooner. It runs anyway when that window has not
// been painted after `patienceSeconds` (hidden, minimised, or closed first),
// and at the next turn of the event loop when no main window opens before.
class DeferredStartUp : public QObject {
    Q_OBJECT

public:
    static constexpr double patienceSeconds = 2;

    DeferredStartUp(Scheduler& scheduler, QObject* parent = nullptr);

    // Runs `work` when start-up ends, or at once when it has ended.
    void add(std::function<void()> work);
    // The first main window, whose first paint ends start-up; later calls
    // change nothing.
    void waitFor(QWidget* window);
    bool hasEnded() const { return ended_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    Scheduler& scheduler_;
    std::vector<std::function<void()>> work_;
    QPointer<QWidget> window_;
    bool waiting_ = false;
    bool ended_ = false;
};

}  // namespace vantrel
