#include "Platform/Time/QtScheduler.h"

#include <QTimer>

#include <cmath>
#include <limits>

namespace vantrel {

QtScheduler::QtScheduler() { clock_.start(); }

double QtScheduler::now() const { return static_cast<double>(clock_.nsecsElapsed()) / 1e9; }

ScheduledTask QtScheduler::schedule(double delaySeconds, QObject* context, std::function<void()> task)
{
    auto cancelled = std::make_shared<bool>(false);
    // A wait that is not a finite, positive number of milliseconds runs at once.
    const double milliseconds = std::isfinite(delaySeconds) && delaySeconds > 0 ? std::ceil(delaySeconds * 1000) : 0;
    const int timeout = milliseconds >= std::numeric_limits<int>::max() ? std::numeric_limits<int>::max()
                                                                        : static_cast<int>(milliseconds);
    QTimer::singleShot(timeout, Qt::PreciseTimer, context, [cancelled, task = std::move(task)] {
        if (!*cancelled) task();
    });
    return ScheduledTask(cancelled);
}

Scheduler& Scheduler::system()
{
    static QtScheduler scheduler;
    return scheduler;
}

}  // namespace vantrel
