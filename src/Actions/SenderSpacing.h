#pragma once

#include "Actions/SenderClock.h"

#include <chrono>
#include <optional>

namespace vantrel {

// Keeps consecutive key combinations (or clicks) at least `interval` apart:
// waits for what is left of the interval since the last start, never longer,
// then marks now as the new start.
class SenderSpacing {
public:
    explicit SenderSpacing(std::chrono::microseconds interval) : interval_(interval) {}

    void waitAndMark(SenderClock& clock);

private:
    std::chrono::microseconds interval_;
    std::optional<SenderClock::TimePoint> lastEventTime_;
};

}  // namespace vantrel
