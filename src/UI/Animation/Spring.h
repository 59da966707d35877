#pragma once

namespace vantrel {

// One animated number that follows its target like a damped spring, given
// by its response (seconds for one undamped swing) and damping fraction (1 is
// critically damped; less overshoots). Evaluated in closed form at any time
// on the caller's clock, so tests step it with virtual time. A new target
// starts from where the value is, keeping its speed.
class Spring {
public:
    explicit Spring(double value = 0);

    // Moves towards `target` from `now` (after `delay` seconds at rest).
    void retarget(double target, double now, double response, double dampingFraction, double delay = 0);
    // Stands at `value` at once.
    void jump(double value);

    double target() const { return target_; }
    double value(double now) const;
    double velocity(double now) const;
    // Within a thousandth of the target and nearly at rest: the value then
    // reads as the target exactly.
    bool settled(double now) const;

private:
    // Offset from the target and its speed, `t` seconds after the motion began.
    void state(double t, double& offset, double& speed) const;

    double target_ = 0;
    double start_ = 0;     // when the motion begins (after its delay)
    double offset0_ = 0;   // value - target at the start
    double speed0_ = 0;    // velocity at the start
    double omega_ = 0;     // undamped angular frequency; 0 means at rest
    double zeta_ = 1;
};

}  // namespace vantrel
