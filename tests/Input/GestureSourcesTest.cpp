#include "Input/GestureMonitor.h"
#include "Input/GestureSources.h"
#include "Input/RawTouchMonitor.h"
#include "Support/ManualScheduler.h"

#include <QObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <set>

using namespace vantrel;
using namespace vantrel::test;
using G = MagicMouseGestureType;
using P = GestureMonitor::Phase;

namespace {

TouchRecord touch(std::int32_t id, double x, double y, TouchState state = TouchState::touching)
{
    return {id, static_cast<float>(x), static_cast<float>(y), state};
}

// Every kind of movement the touchpad's two Linux sources report, each in
// every direction, strong and weak, through both monitors: the types they
// deliver.
std::set<G> everythingTheMonitorsDeliver()
{
    ManualScheduler scheduler;
    QObject owner;
    std::set<G> seen;
    const auto note = [&seen](const GestureMessage& m) { seen.insert(m.gesture.gestureType); };

    GestureMonitor gestures(scheduler, nullptr);
    gestures.setDelegate(&owner, note);
    for (const auto& [dx, dy] : {std::pair{1.0, 0.0}, std::pair{-1.0, 0.0}, std::pair{0.0, 1.0}, std::pair{0.0, -1.0}}) {
        scheduler.advance(1);
        gestures.processSwipeEvent(P::began, 0, 0);
        gestures.processSwipeEvent(P::ended, dx, dy);
        for (double size : {10.0, 200.0}) {  // a one-finger scroll, a two-finger swipe
            scheduler.advance(1);
            gestures.processScrollEvent(P::began, dx * size, dy * size);
            gestures.processScrollEvent(P::ended, 0, 0);
        }
    }
    for (double total : {0.5, -0.5, 0.07, -0.07}) {
        scheduler.advance(1);
        gestures.processMagnifyEvent(P::began, 0);
        gestures.processMagnifyEvent(P::changed, total);
        gestures.processMagnifyEvent(P::ended, 0);
    }
    scheduler.runPending();

    RawTouchMonitor touches(scheduler, nullptr);
    touches.setDelegate(&owner, note);
    const auto frame = [&](TouchFrame f) {
        scheduler.advance(0.01);
        touches.processFrame(f);
    };
    // Turns both ways.
    for (double sign : {1.0, -1.0}) {
        for (int degrees = 0; degrees <= 10; ++degrees) {
            const double r = sign * degrees * std::numbers::pi / 180;
            frame({touch(1, 0.5 - 0.25 * std::cos(r), 0.5 + 0.25 * std::sin(r)),
                   touch(2, 0.5 + 0.25 * std::cos(r), 0.5 - 0.25 * std::sin(r))});
        }
        frame({touch(1, 0, 0, TouchState::breaking), touch(2, 0, 0, TouchState::breaking)});
        scheduler.advance(1);
    }
    // Pinches of many fingers both ways.
    for (double step : {0.03, -0.03}) {
        for (int i = 0; i <= 6; ++i) {
            TouchFrame f{touch(1, 0.375 - i * step, 0.5), touch(2, 0.625 + i * step, 0.5)};
            for (int k = 3; k <= 4; ++k) f.push_back(touch(k, 0.1 * k, 0.9));
            frame(f);
        }
        frame({touch(1, 0, 0.5, TouchState::breaking), touch(2, 1, 0.5, TouchState::breaking),
               touch(3, 0.3, 0.9, TouchState::breaking), touch(4, 0.4, 0.9, TouchState::breaking)});
        scheduler.advance(1);
    }
    // A double tap.
    for (int tap = 0; tap < 2; ++tap) {
        frame({touch(9, 0.5, 0.5)});
        frame({touch(9, 0.5, 0.5, TouchState::breaking)});
        scheduler.advance(0.1);
    }
    scheduler.runPending();
    return seen;
}

}  // namespace

// A gesture is offered for new triggers exactly when a monitor on Linux can
// deliver it, so that no trigger is made that can never fire.
TEST(GestureSourcesTest, OfferedTypesAreTheOnesTheLinuxMonitorsDeliver)
{
    const std::set<G> delivered = everythingTheMonitorsDeliver();
    for (G type : MagicMouseGestureTypes::allCases()) {
        SCOPED_TRACE(std::string(MagicMouseGestureTypes::rawValue(type)));
        EXPECT_EQ(GestureSources::hasSource(type), delivered.contains(type));
    }
    const auto offered = GestureSources::offered(MagicMouseGestureTypes::pickerCases());
    EXPECT_EQ(offered.size(), MagicMouseGestureTypes::pickerCases().size() - 1);
    EXPECT_EQ(std::find(offered.begin(), offered.end(), G::forceClick), offered.end());
}

TEST(GestureSourcesTest, ShownNamesAreNeutralAndMarkATypeWithoutSource)
{
    EXPECT_EQ(GestureSources::shownName(G::swipeLeft), "Swipe Left");
    EXPECT_EQ(GestureSources::shownName(G::launchpad), "Strong Pinch In");
    EXPECT_EQ(GestureSources::shownName(G::forceClick), "Hard Press (not on Linux)");
    // The file form stays.
    EXPECT_EQ(MagicMouseGestureTypes::rawValue(G::launchpad), "Launchpad");
    EXPECT_EQ(MagicMouseGestureTypes::fromRawValue("Force Click"), G::forceClick);
}
