#pragma once

#include <memory>
#include <utility>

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

}  // namespace vantrel
