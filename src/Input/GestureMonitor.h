#pragma once

#include "Core/GestureMessage.h"
#include "Platform/Time/Scheduler.h"
#include "Platform/TouchpadGestureSource.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <optional>

namespace vantrel {

// Classifies the desktop's touchpad gestures: swipes, two-finger scrolling
// (one-finger-scroll types for 5 to 30 points, two-finger-swipe types
// beyond) and pinches (the strongest as show desktop and launchpad). Each
// recognised gesture goes to the delegate, or to a one-shot capture handler
// instead, on a later turn of the event loop. Rotation is left to the raw
// multitouch monitor. Scrolling without phases (wheels) is never
// classified.
class GestureMonitor {
public:
    using Phase = TouchpadGestureSource::Phase;

    static constexpr double swipeDebounceInterval = 0.15;
    static constexpr double gapInterval = 0.5;  // a pause that restarts the scroll and pinch sums

    using Report = std::function<void(const GestureMessage& message)>;
    using Capture = std::function<void(const MagicMouseGesture& gesture)>;
    using ModifierState = std::function<std::uint64_t()>;

    // `source` (not owned) may be null: then only the events handed to the
    // process functions are seen.
    GestureMonitor(Scheduler& scheduler, TouchpadGestureSource* source);
    ~GestureMonitor();

    void setDelegate(QObject* owner, Report report);
    void setModifierState(ModifierState state) { modifierState_ = std::move(state); }

    void start();
    void stop();
    bool isStarted() const { return started_; }

    // The next recognised gesture goes to `handler` only (replacing one not
    // yet used).
    void captureNextGesture(Capture handler) { capture_ = std::move(handler); }

    // Swipe deltas in inches of finger movement; the ended event's own
    // deltas give the direction.
    void processSwipeEvent(Phase phase, double dx, double dy);
    // Scroll deltas in points of finger movement.
    void processScrollEvent(Phase phase, double dx, double dy);
    void processMagnifyEvent(Phase phase, double magnification);

private:
    void handle(const TouchpadGestureSource::Event& event);
    void deliver(MagicMouseGestureType type, std::uint64_t modifiers, double magnitude);
    void clearScroll();
    std::uint64_t currentModifiers() const;

    Scheduler& scheduler_;
    TouchpadGestureSource* source_;
    bool started_ = false;
    ModifierState modifierState_;
    QPointer<QObject> owner_;
    Report report_;
    Capture capture_;
    QObject context_;  // keeps queued deliveries from outliving the monitor

    struct Debounce {
        double time = 0;
        std::optional<MagicMouseGestureType> type;
        // True when the same type came less than the interval ago; records it otherwise.
        bool repeats(MagicMouseGestureType next, double now);
    };

    Debounce swipeDebounce_;
    double swipeVelocityAccumulator_ = 0;
    std::uint64_t swipeModifiers_ = 0;

    double magnificationAccumulator_ = 0;
    std::optional<double> lastMagnifyTime_;
    std::uint64_t magnifyModifiers_ = 0;

    std::optional<double> lastScrollTime_;
    double scrollAccumulatorX_ = 0;
    double scrollAccumulatorY_ = 0;
    Debounce twoFingerSwipeDebounce_;
    Debounce oneFingerScrollDebounce_;
    double scrollVelocityAccumulator_ = 0;
    std::uint64_t scrollModifiers_ = 0;
};

}  // namespace vantrel
