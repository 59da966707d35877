#pragma once

#include "Core/GestureMessage.h"
#include "Core/Point.h"
#include "Platform/Time/Scheduler.h"
#include "Platform/MultitouchReader.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vantrel {

// Recognises gestures from raw touch frames: two-finger swipes (one-finger
// movement counts too), double taps as smart zoom, two-finger pinches,
// pinches of four or more fingers, and rotation, one rotate gesture per 8
// degrees turned. Every frame's turn also goes to the rotation stream (the
// rotate-to-CC monitor), whose only source this is. Distances are in the
// surface's normalised units.
//
// Reports are made at once, from inside the frame's handling.
class RawTouchMonitor {
public:
    static constexpr double rotateStepDegrees = 8;
    static constexpr double twoFingerPinchThreshold = 0.08;
    static constexpr double manyFingerPinchThreshold = 0.15;
    static constexpr double latePinchThreshold = 0.05;
    static constexpr double swipeThreshold = 0.02;
    static constexpr double tapMovementLimit = 0.01;
    static constexpr double tapReleaseWindow = 0.2;
    static constexpr double doubleTapInterval = 0.5;

    using Report = std::function<void(const GestureMessage& message)>;
    using ModifierState = std::function<std::uint64_t()>;
    // (degrees turned in the frame, modifiers captured when the turn began)
    using RotationSink = std::function<void(double degrees, std::uint64_t modifiers)>;

    // `reader` (not owned) may be null: then only frames handed to
    // processFrame are seen. Without a rotation sink the turns go to the
    // shared rotate-to-CC monitor.
    RawTouchMonitor(Scheduler& scheduler, MultitouchReader* reader, RotationSink rotation = {});
    ~RawTouchMonitor();

    void setDelegate(QObject* owner, Report report);
    // The modifier flags held now (none: no modifiers).
    void setModifierState(ModifierState state) { modifierState_ = std::move(state); }

    void start();
    void stop();
    bool isListening() const { return listening_; }

    void processFrame(const TouchFrame& frame);

    std::size_t activeTouchCount() const { return activeTouches_.size(); }

private:
    struct ActiveTouch {
        std::int32_t id = 0;
        Point position;
        Point previousPosition;
        TouchState state = TouchState::touching;
    };

    void updateTouches(const TouchFrame& frame);
    void oneFinger();
    void multiFinger(std::size_t count);
    void release();
    void deliver(MagicMouseGestureType type, std::uint64_t modifiers = 0, double magnitude = 200.0);
    std::uint64_t currentModifiers() const;

    Scheduler& scheduler_;
    MultitouchReader* reader_;
    RotationSink rotation_;
    bool listening_ = false;
    ModifierState modifierState_;
    QPointer<QObject> owner_;
    Report report_;

    std::vector<ActiveTouch> activeTouches_;  // in the order they went down
    double rotationAccumulator_ = 0;
    double pinchAccumulator_ = 0;
    bool rotationActive_ = false;
    std::uint64_t currentRotationModifiers_ = 0;
    Point swipeAccumulator_;
    bool gestureInProgress_ = false;
    double lastUpdateTime_ = 0;
    std::optional<double> lastTwoFingerTapTime_;  // a first tap waiting for its second
    bool hasFiredPinchThisGesture_ = false;
};

}  // namespace vantrel
