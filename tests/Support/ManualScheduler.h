#pragma once

#include "Platform/Time/Scheduler.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <vector>

namespace vantrel::test {

// Virtual time for tests: nothing runs until the test advances the clock, and
// then every due task runs in time order, the clock standing at its due time.
class ManualScheduler final : public Scheduler {
public:
    double now() const override { return now_; }

    ScheduledTask schedule(double delaySeconds, QObject* context, std::function<void()> task) override
    {
        auto cancelled = std::make_shared<bool>(false);
        const double delay = delaySeconds > 0 ? delaySeconds : 0;  // NaN runs at once too
        tasks_.push_back({now_ + delay, next_++, QPointer<QObject>(context), context != nullptr, cancelled,
                          std::move(task)});
        return ScheduledTask(cancelled);
    }

    // Moves the clock on by `seconds`, running what falls due on the way.
    void advance(double seconds) { runUntil(now_ + seconds); }

    // Runs everything due now (tasks scheduled with no delay).
    void runPending() { runUntil(now_); }

    // Runs at most `limit` tasks that are due now; returns how many ran. For
    // work that may keep scheduling more of itself.
    int runPendingAtMost(int limit) { return runUntil(now_, limit); }

    std::size_t pendingCount() const
    {
        std::size_t count = 0;
        for (const auto& t : tasks_)
            if (!*t.cancelled) ++count;
        return count;
    }

private:
    struct Task {
        double due;
        std::uint64_t order;
        QPointer<QObject> context;
        bool hadContext;
        std::shared_ptr<bool> cancelled;
        std::function<void()> run;
    };

    int runUntil(double end, int limit = -1)
    {
        int ran = 0;
        while (limit < 0 || ran < limit) {
            std::size_t best = tasks_.size();
            for (std::size_t i = 0; i < tasks_.size(); ++i) {
                const Task& t = tasks_[i];
                if (t.due > end) continue;
                if (best == tasks_.size() || t.due < tasks_[best].due
                    || (t.due == tasks_[best].due && t.order < tasks_[best].order))
                    best = i;
            }
            if (best == tasks_.size()) break;
            Task task = std::move(tasks_[best]);
            tasks_.erase(tasks_.begin() + static_cast<std::ptrdiff_t>(best));
            if (task.due > now_) now_ = task.due;
            if (*task.cancelled || (task.hadContext && !task.context)) continue;
            task.run();
            ++ran;
        }
        if (end > now_ && (limit < 0 || ran < limit)) now_ = end;
        return ran;
    }

    double now_ = 1000.0;  // away from zero, so "never happened" is not "just now"
    std::uint64_t next_ = 0;
    std::vector<Task> tasks_;
};

}  // namespace vantrel::test
