#pragma once

#include "Platform/TouchpadGestureSource.h"

namespace vantrel {

// Gives two-finger scrolling its phases. The touchpad driver sends plain
// scroll events while the fingers move and ends each scroll with an event
// whose axes are all zero; the first movement after that begins a new one.
class FingerScrollPhases {
public:
    using Phase = TouchpadGestureSource::Phase;

    // The phase of one finger-scroll event with these deltas; `none` for a
    // stop that ends nothing.
    Phase next(double dx, double dy)
    {
        const bool stop = dx == 0 && dy == 0;
        if (stop) {
            const bool wasScrolling = scrolling_;
            scrolling_ = false;
            return wasScrolling ? Phase::ended : Phase::none;
        }
        const Phase phase = scrolling_ ? Phase::changed : Phase::began;
        scrolling_ = true;
        return phase;
    }
    void reset() { scrolling_ = false; }

private:
    bool scrolling_ = false;
};

}  // namespace vantrel
