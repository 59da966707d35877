#include "Core/ModifierFlags.h"
#include "Input/RawTouchMonitor.h"
#include "Input/RotateToCCMonitor.h"
#include "Support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace vantrel;
using namespace vantrel::test;
using G = MagicMouseGestureType;

namespace {

TouchRecord down(std::int32_t id, double x, double y)
{
    return {id, static_cast<float>(x), static_cast<float>(y), TouchState::touching};
}
TouchRecord up(std::int32_t id, double x, double y)
{
    return {id, static_cast<float>(x), static_cast<float>(y), TouchState::breaking};
}

struct Turn {
    double degrees;
    std::uint64_t modifiers;
};

class RawTouchFixture : public ::testing::Test {
protected:
    RawTouchFixture()
    {
        monitor.setDelegate(&owner, [this](const GestureMessage& m) { messages.push_back(m); });
        monitor.setModifierState([this] { return modifiers; });
    }

    void frame(TouchFrame f, double after = 0.01)
    {
        scheduler.advance(after);
        monitor.processFrame(f);
    }
    std::vector<G> types() const
    {
        std::vector<G> out;
        for (const auto& m : messages) out.push_back(m.gesture.gestureType);
        return out;
    }
    // A tap of one finger: down and up without moving.
    void tap(double gapBefore)
    {
        frame({down(99, 0.5, 0.5)}, gapBefore);
        frame({up(99, 0.5, 0.5)}, 0.05);
    }
    // Two fingers on a circle of radius 0.25 around the centre, at an angle
    // measured counterclockwise as the user sees it (y grows downwards).
    void twoFingersAt(double degrees, std::int32_t a = 1, std::int32_t b = 2)
    {
        const double r = degrees * std::numbers::pi / 180;
        const double dx = 0.25 * std::cos(r);
        const double dy = -0.25 * std::sin(r);
        frame({down(a, 0.5 - dx, 0.5 - dy), down(b, 0.5 + dx, 0.5 + dy)});
    }

    ManualScheduler scheduler;
    std::vector<Turn> turns;
    RawTouchMonitor monitor{scheduler, nullptr,
                            [this](double degrees, std::uint64_t m) { turns.push_back({degrees, m}); }};
    QObject owner;
    std::uint64_t modifiers = 0;
    std::vector<GestureMessage> messages;
};

}  // namespace

TEST_F(RawTouchFixture, ReleaseClassifiesTheSwipe)
{
    // Binary fractions, so the float positions add up exactly.
    struct Case {
        double dx;
        double dy;
        std::optional<G> type;
        double magnitude;
    };
    const std::vector<Case> cases = {
        {0.5, 0, G::twoFingerSwipeRight, 700},
        {-0.125, 0.0625, G::twoFingerSwipeLeft, 175},
        {0.03125, 0.03125, G::twoFingerSwipeRight, 50},  // a tie is horizontal; 43.75 rises to 50
        {0, -0.25, G::twoFingerSwipeUp, 350},
        {0, 0.25, G::twoFingerSwipeDown, 350},
        {0.015625, -0.015625, std::nullopt, 0},  // at most 0.02 either way
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        messages.clear();
        frame({down(1, 0.25, 0.5)}, 1);
        frame({down(1, 0.25 + c.dx, 0.5 + c.dy)});  // one finger's movement counts too
        frame({up(1, 0.25 + c.dx, 0.5 + c.dy)});
        if (!c.type) {
            EXPECT_TRUE(messages.empty());
            continue;
        }
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].gesture.gestureType, *c.type);
        EXPECT_DOUBLE_EQ(messages[0].magnitude, c.magnitude);
        EXPECT_EQ(messages[0].gesture.modifiers, 0u);
    }
}

TEST_F(RawTouchFixture, SecondTapWithinHalfASecondIsSmartZoom)
{
    tap(1);
    EXPECT_TRUE(messages.empty());
    tap(0.3);
    EXPECT_EQ(types(), std::vector<G>{G::smartZoom});
    tap(0.1);  // a new pair starts
    EXPECT_EQ(messages.size(), 1u);
    // Two-finger taps count the same.
    frame({down(5, 0.25, 0.25), down(6, 0.75, 0.25)}, 0.1);
    frame({up(5, 0.25, 0.25), up(6, 0.75, 0.25)});
    EXPECT_EQ(types(), (std::vector<G>{G::smartZoom, G::smartZoom}));
    tap(0.1);
    tap(0.6);  // too late for a pair
    EXPECT_EQ(messages.size(), 2u);
}

TEST_F(RawTouchFixture, StillTouchIsATapWhenTheReleaseFollowsTheLastFrameQuickly)
{
    frame({down(1, 0.5, 0.5)}, 1);
    for (int i = 0; i < 30; ++i) frame({down(1, 0.5, 0.5)}, 0.1);
    frame({up(1, 0.5, 0.5)}, 0.1);  // a first tap
    tap(0.2);
    EXPECT_EQ(types(), std::vector<G>{G::smartZoom});

    frame({down(1, 0.5, 0.5)}, 1);
    frame({up(1, 0.5, 0.5)}, 0.25);  // no frame for 0.25 s: not a tap
    tap(0.1);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(RawTouchFixture, TwoFingerPinchFiresOnceDuringOrLateAtRelease)
{
    struct Case {
        int frames;
        double step;  // each finger moves this far apart per frame
        std::vector<G> duringGesture;
        std::vector<G> all;
    };
    const std::vector<Case> cases = {
        {3, 0.015625, {G::pinchOut}, {G::pinchOut}},  // 0.09375 passes 0.08 in frame 3
        {5, 0.015625, {G::pinchOut}, {G::pinchOut}},  // only one per touch sequence
        {2, 0.015625, {}, {G::pinchOut}},             // 0.0625: at release
        {3, -0.015625, {G::pinchIn}, {G::pinchIn}},
        {1, 0.015625, {}, {}},  // 0.03125: too small
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frames << " frames of " << c.step);
        messages.clear();
        frame({down(1, 0.375, 0.5), down(2, 0.625, 0.5)}, 1);
        for (int i = 1; i <= c.frames; ++i)
            frame({down(1, 0.375 - i * c.step, 0.5), down(2, 0.625 + i * c.step, 0.5)});
        EXPECT_EQ(types(), c.duringGesture);
        frame({up(1, 0, 0.5), up(2, 1, 0.5)});
        EXPECT_EQ(types(), c.all);  // no swipe: the mean movement is zero
    }
}

TEST_F(RawTouchFixture, ManyFingerPinchNeedsItsOwnThreshold)
{
    struct Case {
        int fingers;
        int frames;
        double step;
        std::vector<G> duringGesture;
        std::vector<G> all;
    };
    const std::vector<Case> cases = {
        {4, 5, 0.015625, {G::showDesktop}, {G::showDesktop}},  // 0.15625
        {5, 5, -0.015625, {G::launchpad}, {G::launchpad}},
        {4, 3, 0.015625, {}, {G::pinchOut}},  // 0.09375: only the late pinch
        {3, 5, 0.015625, {}, {G::pinchOut}},  // three fingers: nothing during
        {3, 2, -0.015625, {}, {G::pinchIn}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fingers << " fingers");
        messages.clear();
        const auto touches = [&](int i, bool ending) {
            TouchFrame f{ending ? up(1, 0.375 - i * c.step, 0.5) : down(1, 0.375 - i * c.step, 0.5),
                         ending ? up(2, 0.625 + i * c.step, 0.5) : down(2, 0.625 + i * c.step, 0.5)};
            for (int k = 3; k <= c.fingers; ++k) f.push_back(ending ? up(k, 0.1 * k, 0.9) : down(k, 0.1 * k, 0.9));
            return f;
        };
        frame(touches(0, false), 1);
        for (int i = 1; i <= c.frames; ++i) frame(touches(i, false));
        EXPECT_EQ(types(), c.duringGesture);
        frame(touches(c.frames, true));
        EXPECT_EQ(types(), c.all);
    }
}

TEST_F(RawTouchFixture, PinchWithDriftGivesPinchAndSwipe)
{
    frame({down(1, 0.375, 0.5), down(2, 0.625, 0.5)}, 1);
    for (int i = 1; i <= 3; ++i) frame({down(1, 0.375 - i * 0.015625, 0.5 + i * 0.03125), down(2, 0.625 + i * 0.015625, 0.5 + i * 0.03125)});
    frame({up(1, 0, 0), up(2, 0, 0)});
    EXPECT_EQ(types(), (std::vector<G>{G::pinchOut, G::twoFingerSwipeDown}));
}

TEST_F(RawTouchFixture, SteadyTurnGivesOneRotateGesturePerEightDegrees)
{
    modifiers = ModifierFlags::command | 0x42;  // device-dependent bits are dropped
    twoFingersAt(0);
    for (int i = 1; i <= 20; ++i) twoFingersAt(i);  // a left turn of 20 degrees
    ASSERT_EQ(types(), (std::vector<G>{G::rotateLeft, G::rotateLeft}));
    EXPECT_EQ(messages[0].gesture.modifiers, ModifierFlags::command);
    EXPECT_DOUBLE_EQ(messages[0].magnitude, 200);
    ASSERT_EQ(turns.size(), 20u);
    for (const Turn& t : turns) {
        EXPECT_NEAR(t.degrees, 1, 1e-3);
        EXPECT_EQ(t.modifiers, ModifierFlags::command);
    }
    frame({up(1, 0, 0), up(2, 0, 0)});  // the remaining 4 degrees are dropped
    EXPECT_EQ(messages.size(), 2u);

    messages.clear();
    twoFingersAt(0, 3, 4);
    for (int i = 1; i <= 9; ++i) twoFingersAt(-i, 3, 4);
    EXPECT_EQ(types(), std::vector<G>{G::rotateRight});
}

TEST_F(RawTouchFixture, TurnAcrossTheHalfCircleIsASmallStep)
{
    frame({down(1, 0.75, 0.5), down(2, 0.25, 0.5)}, 1);  // pointing at 180 degrees
    frame({down(1, 0.75, 0.5), down(2, 0.25, 0.5078125)});
    frame({down(1, 0.75, 0.5), down(2, 0.25, 0.4921875)});
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_LT(std::fabs(turns[0].degrees), 5);
    EXPECT_LT(std::fabs(turns[1].degrees), 5);
    EXPECT_TRUE(messages.empty());
}

TEST_F(RawTouchFixture, RotationModifiersAreCapturedWhenTheTurnBegins)
{
    modifiers = ModifierFlags::command;
    twoFingersAt(0);
    twoFingersAt(0.0015);  // reaches the stream, but does not start the rotation
    ASSERT_EQ(turns.size(), 1u);
    EXPECT_EQ(turns[0].modifiers, 0u);
    twoFingersAt(1.0015);
    modifiers = ModifierFlags::shift;
    twoFingersAt(2.0015);
    ASSERT_EQ(turns.size(), 3u);
    EXPECT_EQ(turns[1].modifiers, ModifierFlags::command);
    EXPECT_EQ(turns[2].modifiers, ModifierFlags::command);  // held from the start of the turn

    // Down to one finger: the rotation ends; back to two, it starts anew.
    frame({up(2, 0, 0), down(1, 0.25, 0.5)});
    frame({down(1, 0.25, 0.5), down(7, 0.75, 0.5)});
    frame({down(1, 0.25, 0.5), down(7, 0.75, 0.53125)});
    ASSERT_EQ(turns.size(), 4u);
    EXPECT_EQ(turns[3].modifiers, ModifierFlags::shift);
}

TEST_F(RawTouchFixture, TouchMissingFromLaterFramesKeepsCounting)
{
    frame({down(1, 0.25, 0.5), down(2, 0.75, 0.5)}, 1);
    frame({up(1, 0.25, 0.5)});
    EXPECT_EQ(monitor.activeTouchCount(), 1u);
    frame({down(3, 0.25, 0.5)});  // touch 2 is not in this frame but still down
    EXPECT_EQ(monitor.activeTouchCount(), 2u);
}

TEST_F(RawTouchFixture, WithoutDelegateGesturesAreDropped)
{
    auto gone = std::make_unique<QObject>();
    monitor.setDelegate(gone.get(), [this](const GestureMessage& m) { messages.push_back(m); });
    gone.reset();
    frame({down(1, 0.25, 0.5)}, 1);
    frame({down(1, 0.75, 0.5)});
    frame({up(1, 0.75, 0.5)});
    EXPECT_TRUE(messages.empty());
}

TEST(RawTouchMonitorRotateStreamTest, RotationFramesReachTheRotateToCCMonitor)
{
    ManualScheduler scheduler;
    RotateToCCMonitor rotate(scheduler);
    const NodeID node;
    rotate.updateActionNodes({{node, OutputType::RotateGestureToCC{1, 7, false}, 0}});
    QObject owner;
    std::vector<int> values;
    rotate.setDelegate(&owner, [&](double, const NodeID&, std::uint8_t v) { values.push_back(v); });

    RawTouchMonitor monitor(scheduler, nullptr,
                            [&](double degrees, std::uint64_t m) { rotate.processRotation(degrees, m); });
    for (int i = 0; i <= 4; ++i) {
        const double r = i * std::numbers::pi / 180;
        scheduler.advance(0.05);
        monitor.processFrame({down(1, 0.5 - 0.25 * std::cos(r), 0.5 + 0.25 * std::sin(r)),
                              down(2, 0.5 + 0.25 * std::cos(r), 0.5 - 0.25 * std::sin(r))});
    }
    EXPECT_GT(rotate.getCurrentCCValue(node), 64);  // a left turn counts up
    EXPECT_FALSE(values.empty());
}
