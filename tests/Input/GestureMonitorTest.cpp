#include "Core/ModifierFlags.h"
#include "Input/GestureMonitor.h"
#include "Platform/TouchpadPinchFeed.h"
#include "Support/ManualScheduler.h"

#include <QObject>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace vantrel;
using namespace vantrel::test;
using G = MagicMouseGestureType;
using P = GestureMonitor::Phase;

namespace {

class FakeSource final : public TouchpadGestureSource {
public:
    bool start(Handler h) override
    {
        handler = std::move(h);
        return true;
    }
    void stop() override { handler = nullptr; }
    Handler handler;
};

class GestureFixture : public ::testing::Test {
protected:
    GestureFixture()
    {
        monitor.setDelegate(&owner, [this](const GestureMessage& m) { messages.push_back(m); });
        monitor.setModifierState([this] { return modifiers; });
    }
    std::vector<G> types()
    {
        scheduler.runPending();
        std::vector<G> out;
        for (const auto& m : messages) out.push_back(m.gesture.gestureType);
        return out;
    }
    void swipe(double dx, double dy, double gapBefore = 1)
    {
        scheduler.advance(gapBefore);
        monitor.processSwipeEvent(P::began, 0, 0);
        monitor.processSwipeEvent(P::changed, dx / 2, dy / 2);
        monitor.processSwipeEvent(P::changed, dx / 2, dy / 2);
        monitor.processSwipeEvent(P::ended, dx, dy);
    }
    void scroll(double x, double y, double gapBefore = 1)
    {
        scheduler.advance(gapBefore);
        monitor.processScrollEvent(P::began, x / 2, y / 2);
        scheduler.advance(0.01);
        monitor.processScrollEvent(P::changed, x / 2, y / 2);
        scheduler.advance(0.01);
        monitor.processScrollEvent(P::ended, 0, 0);
    }
    void magnify(double total, double gapBefore = 1)
    {
        scheduler.advance(gapBefore);
        monitor.processMagnifyEvent(P::began, 0);
        monitor.processMagnifyEvent(P::changed, total / 2);
        monitor.processMagnifyEvent(P::changed, total / 2);
        monitor.processMagnifyEvent(P::ended, 0);
    }

    ManualScheduler scheduler;
    FakeSource source;
    GestureMonitor monitor{scheduler, &source};
    QObject owner;
    std::uint64_t modifiers = 0;
    std::vector<GestureMessage> messages;
};

}  // namespace

TEST_F(GestureFixture, SwipeDirectionComesFromTheEndedEvent)
{
    struct Case {
        double dx;
        double dy;
        std::optional<G> type;
    };
    const std::vector<Case> cases = {
        {1, 0.2, G::swipeRight}, {-1, 0.2, G::swipeLeft}, {0.2, 1, G::swipeDown},
        {0.2, -1, G::swipeUp},   {0.5, 0.5, G::swipeDown},  // a tie is vertical
        {0, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        messages.clear();
        swipe(c.dx, c.dy);
        if (c.type)
            EXPECT_EQ(types(), std::vector<G>{*c.type});
        else
            EXPECT_TRUE(types().empty());
    }
}

TEST_F(GestureFixture, SwipeMagnitudeIsTheSummedLargestDeltaTimesAThousand)
{
    modifiers = ModifierFlags::capsLock | ModifierFlags::option | 0x7;
    swipe(1.5, 0.5);
    types();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_DOUBLE_EQ(messages[0].magnitude, 1500);
    EXPECT_EQ(messages[0].gesture.modifiers, ModifierFlags::capsLock | ModifierFlags::option);
    EXPECT_FALSE(messages[0].gesture.magnitudeMin);
}

TEST_F(GestureFixture, SameSwipeWithinTheDebounceIntervalIsDeliveredOnce)
{
    swipe(1, 0);
    swipe(1, 0, 0.1);   // same type too soon
    swipe(-1, 0, 0.01);  // another type is delivered
    swipe(-1, 0, 0.2);
    EXPECT_EQ(types(), (std::vector<G>{G::swipeRight, G::swipeLeft, G::swipeLeft}));
}

TEST_F(GestureFixture, ScrollClassificationThresholdsAndTies)
{
    struct Case {
        double x;
        double y;
        std::optional<G> type;
    };
    const std::vector<Case> cases = {
        {31, 31, G::twoFingerSwipeDown},  // ties go to the vertical rules
        {-40, 10, G::twoFingerSwipeLeft},
        {40, 10, G::twoFingerSwipeRight},
        {0, -31, G::twoFingerSwipeUp},
        {20, 25, G::oneFingerScrollDown},
        {-20, 10, G::oneFingerScrollLeft},
        {6, 0, G::oneFingerScrollRight},
        {0, -6, G::oneFingerScrollUp},
        {4, -5, std::nullopt},
        {30, 0, G::oneFingerScrollRight},  // exactly 30 is not over 30
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        messages.clear();
        scroll(c.x, c.y);
        if (c.type)
            EXPECT_EQ(types(), std::vector<G>{*c.type});
        else
            EXPECT_TRUE(types().empty());
    }
}

TEST_F(GestureFixture, ScrollMagnitudeIsInPointsAndFamiliesDebounceApart)
{
    scroll(0, 40);
    scroll(0, 40, 1);
    scroll(0, 40, 0.2);
    types();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_DOUBLE_EQ(messages[0].magnitude, 40);
    // After a pause the began event's own delta is left out of the sum.
    EXPECT_DOUBLE_EQ(messages[1].magnitude, 20);
    EXPECT_DOUBLE_EQ(messages[2].magnitude, 40);
    scroll(0, 10, 0.05);  // a one-finger scroll right after a two-finger swipe
    scroll(0, 40, 0.05);  // the same two-finger swipe again, too soon
    EXPECT_EQ(types(), (std::vector<G>{G::twoFingerSwipeDown, G::twoFingerSwipeDown, G::twoFingerSwipeDown,
                                       G::oneFingerScrollDown}));
}

TEST_F(GestureFixture, PhaselessScrollingIsNeverClassifiedAndAPauseRestartsTheSums)
{
    monitor.processScrollEvent(P::none, 0, 100);
    monitor.processScrollEvent(P::none, 0, 100);
    EXPECT_TRUE(types().empty());
    // A began event clears what they added.
    scroll(0, 10, 0.1);
    EXPECT_EQ(types(), std::vector<G>{G::oneFingerScrollDown});

    messages.clear();
    scheduler.advance(0.1);
    monitor.processScrollEvent(P::began, 0, 20);
    scheduler.advance(0.6);  // a pause: sums and velocity start again
    monitor.processScrollEvent(P::changed, 0, 20);
    monitor.processScrollEvent(P::ended, 0, 0);
    ASSERT_EQ(types(), std::vector<G>{G::oneFingerScrollDown});
    EXPECT_DOUBLE_EQ(messages[0].magnitude, 0);
}

TEST_F(GestureFixture, MagnifyThresholdsAreInclusiveOnlyAboveTheirBounds)
{
    struct Case {
        double total;
        std::optional<G> type;
    };
    const std::vector<Case> cases = {
        {0.0625 + 0.03125, G::showDesktop},  // 0.09375
        {-0.09375, G::launchpad},
        {0.0625, G::pinchOut},
        {-0.0625, G::pinchIn},
        {0.046875, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        messages.clear();
        magnify(c.total);
        if (c.type)
            EXPECT_EQ(types(), std::vector<G>{*c.type});
        else
            EXPECT_TRUE(types().empty());
    }
    messages.clear();
    magnify(0.08);
    magnify(-0.08);
    magnify(0.05);
    EXPECT_EQ(types(), (std::vector<G>{G::pinchOut, G::pinchIn}));
}

TEST_F(GestureFixture, CaptureHandlerTakesOnlyTheNextGesture)
{
    std::vector<MagicMouseGesture> captured;
    monitor.captureNextGesture([&](const MagicMouseGesture& g) { captured.push_back(g); });
    swipe(1, 0);
    EXPECT_TRUE(captured.empty());  // on a later turn
    swipe(-1, 0);
    scheduler.runPending();
    ASSERT_EQ(captured.size(), 1u);
    EXPECT_EQ(captured[0].gestureType, G::swipeRight);
    EXPECT_EQ(types(), std::vector<G>{G::swipeLeft});
}

TEST_F(GestureFixture, SourceEventsReachTheClassificationWhileStarted)
{
    monitor.start();
    ASSERT_TRUE(source.handler);
    using Kind = TouchpadGestureSource::Event::Kind;
    // The same pinches reach the views that zoom with them.
    QObject canvas;
    std::vector<std::pair<P, double>> heard;
    TouchpadPinchFeed::shared().listen(&canvas, [&](P phase, double m) { heard.emplace_back(phase, m); });
    source.handler({Kind::pinch, P::began, 0, 0, 0});
    source.handler({Kind::pinch, P::changed, 0, 0, -0.2});
    source.handler({Kind::pinch, P::ended, 0, 0, 0});
    EXPECT_EQ(types(), std::vector<G>{G::launchpad});
    EXPECT_EQ(heard, (std::vector<std::pair<P, double>>{{P::began, 0}, {P::changed, -0.2}, {P::ended, 0}}));
    source.handler({Kind::swipe, P::began, 0, 0, 0});
    EXPECT_EQ(heard.size(), 3u) << "swipes are not pinches";
    monitor.stop();
    EXPECT_FALSE(source.handler);
}
