#pragma once

#include "Platform/Time/ScheduledTask.h"

#include <functional>

class QObject;

namespace vantrel {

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
