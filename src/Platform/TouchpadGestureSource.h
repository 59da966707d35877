#pragma once

#include <functional>

namespace vantrel {

// Touchpad gestures as the desktop recognises them: multi-finger swipes,
// pinches and two-finger scrolling, each in phases. Delivered on the main
// thread.
class TouchpadGestureSource {
public:
    enum class Phase { none, began, changed, ended, cancelled };

    struct Event {
        enum class Kind { swipe, pinch, scroll };
        Kind kind = Kind::swipe;
        Phase phase = Phase::none;
        // Finger movement, x to the right and y downwards: swipes in inches
        // (an ended swipe carries its whole movement), scrolling in points.
        double dx = 0;
        double dy = 0;
        // Pinches: the change of scale since the previous event (spreading
        // is positive).
        double magnification = 0;
    };

    using Handler = std::function<void(const Event& event)>;

    virtual ~TouchpadGestureSource() = default;
    // False when no touchpad could be opened; nothing is delivered then.
    virtual bool start(Handler handler) = 0;
    virtual void stop() = 0;
};

}  // namespace vantrel
