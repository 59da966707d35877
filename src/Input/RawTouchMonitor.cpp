#include "Input/RawTouchMonitor.h"

#include "Input/RotateToCCMonitor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

namespace {

constexpr std::uint64_t deviceIndependentModifiers = 0xFFFF0000u;
// A turn of more than this in one frame makes the rotation active.
constexpr double rotationStartDegrees = 0.002;
// Turns of this size or less do not reach the rotation stream.
constexpr double rotationNoiseDegrees = 0.001;

Point minus(Point a, Point b)
{
    return {a.x - b.x, a.y - b.y};
}

double length(Point p)
{
    return std::hypot(p.x, p.y);
}

}  // namespace

RawTouchMonitor::RawTouchMonitor(Scheduler& scheduler, MultitouchReader* reader, RotationSink rotation)
    : scheduler_(scheduler), reader_(reader), rotation_(std::move(rotation))
{
    if (!rotation_)
        rotation_ = [](double degrees, std::uint64_t modifiers) {
            RotateToCCMonitor::shared().processRotation(degrees, modifiers);
        };
}

RawTouchMonitor::~RawTouchMonitor()
{
    stop();
}

void RawTouchMonitor::setDelegate(QObject* owner, Report report)
{
    owner_ = owner;
    report_ = std::move(report);
}

void RawTouchMonitor::start()
{
    if (listening_ || !reader_) return;
    listening_ = true;
    // No surface to read is not an error worth a word: nothing is recognised.
    reader_->start([this](const TouchFrame& frame) {
        if (listening_) processFrame(frame);
    });
}

void RawTouchMonitor::stop()
{
    const bool wasListening = listening_;
    listening_ = false;  // the touches the reader ends on stopping are not gestures
    if (wasListening && reader_) reader_->stop();
    activeTouches_.clear();
    rotationAccumulator_ = 0;
    pinchAccumulator_ = 0;
    swipeAccumulator_ = {};
    gestureInProgress_ = false;
    lastTwoFingerTapTime_.reset();
    hasFiredPinchThisGesture_ = false;
}

std::uint64_t RawTouchMonitor::currentModifiers() const
{
    return modifierState_ ? modifierState_() & deviceIndependentModifiers : 0;
}

void RawTouchMonitor::processFrame(const TouchFrame& frame)
{
    updateTouches(frame);
    const std::size_t count = activeTouches_.size();
    if (count == 0)
        release();
    else if (count == 1)
        oneFinger();
    else
        multiFinger(count);
}

void RawTouchMonitor::updateTouches(const TouchFrame& frame)
{
    for (const TouchRecord& record : frame) {
        const Point position{record.x, record.y};
        auto it = std::find_if(activeTouches_.begin(), activeTouches_.end(),
                               [&](const ActiveTouch& t) { return t.id == record.id; });
        if (it != activeTouches_.end()) {
            it->previousPosition = it->position;
            it->position = position;
            it->state = record.state;
        } else {
            activeTouches_.push_back({record.id, position, position, record.state});
            it = std::prev(activeTouches_.end());
        }
        if (isEndingTouchState(record.state)) activeTouches_.erase(it);
    }
}

void RawTouchMonitor::oneFinger()
{
    if (rotationActive_) {
        rotationActive_ = false;
        currentRotationModifiers_ = 0;
    }
    gestureInProgress_ = true;
    const ActiveTouch& touch = activeTouches_.front();
    const Point step = minus(touch.position, touch.previousPosition);
    swipeAccumulator_.x += step.x;
    swipeAccumulator_.y += step.y;
    lastUpdateTime_ = scheduler_.now();
}

void RawTouchMonitor::multiFinger(std::size_t count)
{
    gestureInProgress_ = true;
    const std::uint64_t flags = currentModifiers();
    const ActiveTouch& a = activeTouches_[0];
    const ActiveTouch& b = activeTouches_[1];
    const Point before = minus(b.previousPosition, a.previousPosition);
    const Point now = minus(b.position, a.position);

    // The surface's y axis grows downwards; the turn is measured
    // counterclockwise as the user sees it, so a left turn counts up.
    double d = -(std::atan2(now.y, now.x) - std::atan2(before.y, before.x));
    while (d > std::numbers::pi) d -= 2 * std::numbers::pi;
    while (d < -std::numbers::pi) d += 2 * std::numbers::pi;
    const double degrees = d * 180 / std::numbers::pi;

    rotationAccumulator_ += degrees;
    if (!rotationActive_ && std::fabs(degrees) > rotationStartDegrees) {
        rotationActive_ = true;
        currentRotationModifiers_ = flags;
    }

    pinchAccumulator_ += length(now) - length(before);
    if (!hasFiredPinchThisGesture_) {
        std::optional<MagicMouseGestureType> pinch;
        if (count >= 4 && std::fabs(pinchAccumulator_) >= manyFingerPinchThreshold)
            pinch = pinchAccumulator_ > 0 ? MagicMouseGestureType::showDesktop : MagicMouseGestureType::launchpad;
        else if (count == 2 && std::fabs(pinchAccumulator_) >= twoFingerPinchThreshold)
            pinch = pinchAccumulator_ > 0 ? MagicMouseGestureType::pinchOut : MagicMouseGestureType::pinchIn;
        if (pinch) {
            deliver(*pinch);
            hasFiredPinchThisGesture_ = true;
        }
    }

    swipeAccumulator_.x += ((a.position.x - a.previousPosition.x) + (b.position.x - b.previousPosition.x)) * 0.5;
    swipeAccumulator_.y += ((a.position.y - a.previousPosition.y) + (b.position.y - b.previousPosition.y)) * 0.5;

    if (std::fabs(rotationAccumulator_) >= rotateStepDegrees) {
        deliver(rotationAccumulator_ > 0 ? MagicMouseGestureType::rotateLeft : MagicMouseGestureType::rotateRight,
                flags);
        rotationAccumulator_ = 0;
    }
    if (std::fabs(degrees) > rotationNoiseDegrees) rotation_(degrees, currentRotationModifiers_);
    lastUpdateTime_ = scheduler_.now();
}

void RawTouchMonitor::release()
{
    if (gestureInProgress_) {
        const Point s = swipeAccumulator_;
        if (std::fabs(s.x) > swipeThreshold || std::fabs(s.y) > swipeThreshold) {
            MagicMouseGestureType type;
            if (std::fabs(s.x) >= std::fabs(s.y))
                type = s.x > 0 ? MagicMouseGestureType::twoFingerSwipeRight : MagicMouseGestureType::twoFingerSwipeLeft;
            else
                type = s.y > 0 ? MagicMouseGestureType::twoFingerSwipeDown : MagicMouseGestureType::twoFingerSwipeUp;
            deliver(type, 0, std::clamp(std::max(std::fabs(s.x), std::fabs(s.y)) * 1400, 50.0, 1400.0));
        }
        if (!hasFiredPinchThisGesture_ && std::fabs(pinchAccumulator_) >= latePinchThreshold)
            deliver(pinchAccumulator_ > 0 ? MagicMouseGestureType::pinchOut : MagicMouseGestureType::pinchIn);

        const double now = scheduler_.now();
        if (now - lastUpdateTime_ < tapReleaseWindow && length(s) < tapMovementLimit) {
            if (lastTwoFingerTapTime_ && now - *lastTwoFingerTapTime_ < doubleTapInterval) {
                deliver(MagicMouseGestureType::smartZoom);
                lastTwoFingerTapTime_.reset();
            } else {
                lastTwoFingerTapTime_ = now;
            }
        }
    }
    if (rotationActive_) currentRotationModifiers_ = 0;
    hasFiredPinchThisGesture_ = false;
    rotationAccumulator_ = 0;
    pinchAccumulator_ = 0;
    rotationActive_ = false;
    swipeAccumulator_ = {};
    gestureInProgress_ = false;
}

void RawTouchMonitor::deliver(MagicMouseGestureType type, std::uint64_t modifiers, double magnitude)
{
    if (!owner_ || !report_) return;
    GestureMessage message;
    message.gesture.gestureType = type;
    message.gesture.modifiers = modifiers;
    message.magnitude = magnitude;
    report_(message);
}

}  // namespace vantrel
