#pragma once

#include <functional>
#include <memory>

class QObject;

namespace vantrel {

// A scheduled task that can be called off. Copies refer to the same task;
// a default-constructed handle refers to none.
class ScheduledTask {
public:
    ScheduledTask() = default;
    explicit ScheduledTask(std::shared_ptr<bool> cancelled) : cancelled_(std::move(cancelled)) {}

    void cancel() const
    {
        if (cancelled_) *cancelled_ = true;
    }
    bool isCancelled() const { return cancelled_ && *cancelled_; }
    bool operator==(const ScheduledTask& other) const { return cancelled_ == other.cancelled_; }

private:
    std::shared_ptr<bool> cancelled_;
};

// Time and deferred work on the main thread. Logic with timing rules takes a
// scheduler so that tests can run it on virtual time; the application uses
// the monotonic clock and Qt timers (QtScheduler).
class Scheduler {
public:
    virtual ~Scheduler() = default;

    // Seconds on a monotonic clock; only differences mean anything.
    virtual double now() const = 0;

    // Runs `task` on the main thread after `delaySeconds` (0 or less: on the
    // next turn of the event loop), unless it is cancelled first or
    // `context` has been destroyed by then.
    virtual ScheduledTask schedule(double delaySeconds, QObject* context, std::function<void()> task) = 0;

    // The scheduler of the application: monotonic clock, Qt timers.
    static Scheduler& system();
};

}  // namespace vantrel
