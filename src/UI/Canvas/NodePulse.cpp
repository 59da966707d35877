#include "UI/Canvas/NodePulse.h"

#include <QEasingCurve>

#include <algorithm>

namespace vantrel {

void NodePulse::rise(double now)
{
    runFallsUntil(now);
    segment_ = {evaluate(now), 1, now, riseSeconds, Curve::easeOut};
    falls_.push_back(now + fallDelaySeconds);
}

double NodePulse::value(double now)
{
    runFallsUntil(now);
    return evaluate(now);
}

bool NodePulse::isAnimating(double now)
{
    runFallsUntil(now);
    return !falls_.empty() || now < segment_.start + segment_.duration;
}

void NodePulse::runFallsUntil(double now)
{
    while (!falls_.empty() && falls_.front() <= now) {
        const double at = falls_.front();
        falls_.pop_front();
        segment_ = {evaluate(at), 0, at, fallSeconds, Curve::easeIn};
    }
}

double NodePulse::evaluate(double at) const
{
    if (segment_.duration <= 0 || at >= segment_.start + segment_.duration) return segment_.to;
    if (at <= segment_.start) return segment_.from;
    static const QEasingCurve easeOut(QEasingCurve::OutQuad);
    static const QEasingCurve easeIn(QEasingCurve::InQuad);
    const double t = (at - segment_.start) / segment_.duration;
    const double eased = (segment_.curve == Curve::easeOut ? easeOut : easeIn).valueForProgress(t);
    return segment_.from + (segment_.to - segment_.from) * eased;
}

}  // namespace vantrel
