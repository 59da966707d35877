#include "Input/GestureMonitor.h"

#include "Platform/TouchpadPinchFeed.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

constexpr std::uint64_t deviceIndependentModifiers = 0xFFFF0000u;
constexpr double swipeMagnitudeScale = 1000;
constexpr double twoFingerSwipeThreshold = 30;  // points
constexpr double oneFingerScrollThreshold = 5;   // points
constexpr double strongPinchThreshold = 0.08;
constexpr double pinchThreshold = 0.05;
constexpr double fixedMagnitude = 200.0;

}  // namespace

bool GestureMonitor::Debounce::repeats(MagicMouseGestureType next, double now)
{
    if (type == next && now - time < swipeDebounceInterval) return true;
    time = now;
    type = next;
    return false;
}

GestureMonitor::GestureMonitor(Scheduler& scheduler, TouchpadGestureSource* source)
    : scheduler_(scheduler), source_(source)
{
}

GestureMonitor::~GestureMonitor()
{
    stop();
}

void GestureMonitor::setDelegate(QObject* owner, Report report)
{
    owner_ = owner;
    report_ = std::move(report);
}

void GestureMonitor::start()
{
    if (started_ || !source_) return;
    started_ = true;
    // Without a readable touchpad nothing arrives; that is not an error.
    source_->start([this](const TouchpadGestureSource::Event& event) { handle(event); });
}

void GestureMonitor::stop()
{
    if (started_ && source_) source_->stop();
    started_ = false;
}

std::uint64_t GestureMonitor::currentModifiers() const
{
    return modifierState_ ? modifierState_() & deviceIndependentModifiers : 0;
}

void GestureMonitor::handle(const TouchpadGestureSource::Event& event)
{
    using Kind = TouchpadGestureSource::Event::Kind;
    switch (event.kind) {
    case Kind::swipe: processSwipeEvent(event.phase, event.dx, event.dy); break;
    case Kind::scroll: processScrollEvent(event.phase, event.dx, event.dy); break;
    case Kind::pinch:
        processMagnifyEvent(event.phase, event.magnification);
        // The canvas zooms with the same pinches.
        TouchpadPinchFeed::shared().publish(event.phase, event.magnification);
        break;
    }
}

void GestureMonitor::processSwipeEvent(Phase phase, double dx, double dy)
{
    const double now = scheduler_.now();
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    switch (phase) {
    case Phase::began:
        swipeModifiers_ = currentModifiers();
        swipeVelocityAccumulator_ = m;
        return;
    case Phase::changed: swipeVelocityAccumulator_ += m; return;
    case Phase::ended: break;
    default: return;
    }

    MagicMouseGestureType type;
    if (std::fabs(dx) > std::fabs(dy)) {
        type = dx > 0 ? MagicMouseGestureType::swipeRight : MagicMouseGestureType::swipeLeft;
    } else if (dy != 0) {
        type = dy > 0 ? MagicMouseGestureType::swipeDown : MagicMouseGestureType::swipeUp;
    } else {
        swipeVelocityAccumulator_ = 0;
        swipeModifiers_ = 0;
        return;
    }
    if (swipeDebounce_.repeats(type, now)) {
        swipeVelocityAccumulator_ = 0;
        return;
    }
    deliver(type, swipeModifiers_, swipeVelocityAccumulator_ * swipeMagnitudeScale);
    swipeVelocityAccumulator_ = 0;
    swipeModifiers_ = 0;
}

void GestureMonitor::clearScroll()
{
    scrollVelocityAccumulator_ = 0;
    scrollAccumulatorX_ = 0;
    scrollAccumulatorY_ = 0;
}

void GestureMonitor::processScrollEvent(Phase phase, double dx, double dy)
{
    const double now = scheduler_.now();
    const double m = std::max(std::fabs(dx), std::fabs(dy));
    if (phase == Phase::changed) {
        scrollVelocityAccumulator_ += m;
    } else if (phase == Phase::began) {
        scrollModifiers_ = currentModifiers();
        scrollVelocityAccumulator_ = m;
        scrollAccumulatorX_ = 0;
        scrollAccumulatorY_ = 0;
    }
    if (lastScrollTime_ && now - *lastScrollTime_ > gapInterval) clearScroll();
    lastScrollTime_ = now;
    scrollAccumulatorX_ += dx;
    scrollAccumulatorY_ += dy;
    if (phase != Phase::ended) return;

    const double x = scrollAccumulatorX_;
    const double y = scrollAccumulatorY_;
    std::optional<MagicMouseGestureType> type;
    bool twoFinger = true;
    if (std::fabs(x) > twoFingerSwipeThreshold && std::fabs(x) > std::fabs(y)) {
        type = x > 0 ? MagicMouseGestureType::twoFingerSwipeRight : MagicMouseGestureType::twoFingerSwipeLeft;
    } else if (std::fabs(y) > twoFingerSwipeThreshold) {
        type = y > 0 ? MagicMouseGestureType::twoFingerSwipeDown : MagicMouseGestureType::twoFingerSwipeUp;
    } else if (std::fabs(x) > oneFingerScrollThreshold && std::fabs(x) > std::fabs(y)) {
        type = x > 0 ? MagicMouseGestureType::oneFingerScrollRight : MagicMouseGestureType::oneFingerScrollLeft;
        twoFinger = false;
    } else if (std::fabs(y) > oneFingerScrollThreshold) {
        type = y > 0 ? MagicMouseGestureType::oneFingerScrollDown : MagicMouseGestureType::oneFingerScrollUp;
        twoFinger = false;
    }
    if (!type) {
        clearScroll();
        scrollModifiers_ = 0;
        return;
    }
    Debounce& family = twoFinger ? twoFingerSwipeDebounce_ : oneFingerScrollDebounce_;
    if (family.repeats(*type, now)) {
        clearScroll();
        return;
    }
    deliver(*type, scrollModifiers_, scrollVelocityAccumulator_);
    clearScroll();
    scrollModifiers_ = 0;
}

void GestureMonitor::processMagnifyEvent(Phase phase, double magnification)
{
    const double now = scheduler_.now();
    if (phase == Phase::began) magnifyModifiers_ = currentModifiers();
    if (lastMagnifyTime_ && now - *lastMagnifyTime_ > gapInterval) magnificationAccumulator_ = 0;
    lastMagnifyTime_ = now;
    magnificationAccumulator_ += magnification;
    if (phase != Phase::ended) return;

    const double t = magnificationAccumulator_;
    std::optional<MagicMouseGestureType> type;
    if (t > strongPinchThreshold)
        type = MagicMouseGestureType::showDesktop;
    else if (t < -strongPinchThreshold)
        type = MagicMouseGestureType::launchpad;
    else if (t > pinchThreshold)
        type = MagicMouseGestureType::pinchOut;
    else if (t < -pinchThreshold)
        type = MagicMouseGestureType::pinchIn;
    if (type) deliver(*type, magnifyModifiers_, fixedMagnitude);
    magnificationAccumulator_ = 0;
    magnifyModifiers_ = 0;
}

void GestureMonitor::deliver(MagicMouseGestureType type, std::uint64_t modifiers, double magnitude)
{
    GestureMessage message;
    message.gesture.gestureType = type;
    message.gesture.modifiers = modifiers;
    message.magnitude = magnitude;
    Capture capture = std::move(capture_);
    capture_ = nullptr;
    if (capture) {
        scheduler_.schedule(0, &context_, [capture = std::move(capture), gesture = message.gesture] { capture(gesture); });
        return;
    }
    scheduler_.schedule(0, &context_, [this, message] {
        if (owner_ && report_) report_(message);
    });
}

}  // namespace vantrel
