#include "UI/Animation/Spring.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

namespace {

constexpr double settleDistance = 1e-3;
constexpr double settleSpeed = 1e-2;

}  // namespace

Spring::Spring(double value) : target_(value) {}

void Spring::jump(double value)
{
    target_ = value;
    offset0_ = 0;
    speed0_ = 0;
    omega_ = 0;
}

void Spring::retarget(double target, double now, double response, double dampingFraction, double delay)
{
    const double current = value(now);
    const double speed = velocity(now);
    if (!(response > 0)) {
        jump(target);
        return;
    }
    target_ = target;
    start_ = now + std::max(delay, 0.0);
    offset0_ = current - target;
    speed0_ = delay > 0 ? 0 : speed;
    omega_ = 2 * std::numbers::pi / response;
    zeta_ = std::clamp(dampingFraction, 0.0, 1.0);
}

void Spring::state(double t, double& offset, double& speed) const
{
    const double w = omega_;
    const double decay = std::exp(-zeta_ * w * t);
    if (zeta_ < 1) {
        const double wd = w * std::sqrt(1 - zeta_ * zeta_);
        const double a = offset0_;
        const double b = (speed0_ + zeta_ * w * a) / wd;
        const double c = std::cos(wd * t);
        const double s = std::sin(wd * t);
        offset = decay * (a * c + b * s);
        speed = decay * ((b * wd - zeta_ * w * a) * c - (a * wd + zeta_ * w * b) * s);
    } else {
        const double a = offset0_;
        const double b = speed0_ + w * a;
        offset = (a + b * t) * decay;
        speed = (b - w * (a + b * t)) * decay;
    }
}

double Spring::value(double now) const
{
    if (omega_ == 0) return target_;
    const double t = now - start_;
    if (t <= 0) return target_ + offset0_;
    if (settled(now)) return target_;
    double offset = 0, speed = 0;
    state(t, offset, speed);
    return target_ + offset;
}

double Spring::velocity(double now) const
{
    if (omega_ == 0) return 0;
    const double t = now - start_;
    if (t <= 0) return 0;
    double offset = 0, speed = 0;
    state(t, offset, speed);
    return std::abs(offset) < settleDistance && std::abs(speed) < settleSpeed ? 0 : speed;
}

bool Spring::settled(double now) const
{
    if (omega_ == 0) return true;
    const double t = now - start_;
    if (t <= 0) return offset0_ == 0 && speed0_ == 0;
    double offset = 0, speed = 0;
    state(t, offset, speed);
    return std::abs(offset) < settleDistance && std::abs(speed) < settleSpeed;
}

}  // namespace vantrel
