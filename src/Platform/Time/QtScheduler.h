#pragma once

#include "Platform/Time/Scheduler.h"

#include <QElapsedTimer>

namespace vantrel {

// Real time: QElapsedTimer's monotonic clock and precise single-shot timers.
class QtScheduler final : public Scheduler {
public:
    QtScheduler();

    double now() const override;
    ScheduledTask schedule(double delaySeconds, QObject* context, std::function<void()> task) override;

private:
    QElapsedTimer clock_;
};

}  // namespace vantrel
