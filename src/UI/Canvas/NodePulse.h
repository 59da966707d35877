#pragma once

#include <deque>

namespace vantrel {

// The fired glow of one node card: each firing raises the strength to 1
// over 0.18 s (easing out) and, 0.22 s after the firing, lets it fall back
// to 0 over 0.18 s (easing in). A fall is never cancelled: every firing
// schedules its own, and a new animation starts from the value shown at
// that moment. Times are seconds on any monotonic clock.
class NodePulse {
public:
    static constexpr double riseSeconds = 0.18;
    static constexpr double fallDelaySeconds = 0.22;
    static constexpr double fallSeconds = 0.18;

    void rise(double now);
    double value(double now);
    // True while the value still changes after `now`.
    bool isAnimating(double now);

private:
    enum class Curve { easeOut, easeIn };
    struct Segment {
        double from = 0;
        double to = 0;
        double start = 0;
        double duration = 0;
        Curve curve = Curve::easeOut;
    };

    void runFallsUntil(double now);
    double evaluate(double at) const;

    Segment segment_;
    std::deque<double> falls_;
};

}  // namespace vantrel
