#include "Core/ModifierFlags.h"
#include "Input/RightClickHoldMonitor.h"
#include "Support/ManualScheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace vantrel;
using namespace vantrel::test;
using Kind = RightButtonTap::Replay::Kind;
using State = RightClickHoldMonitor::State;

namespace {

MouseTrigger mouse(std::int64_t button, double hold, std::uint64_t modifiers = 0)
{
    return MouseTrigger{button, modifiers, hold};
}

GraphNode triggerNode(TriggerDescriptor trigger, bool enabled = true)
{
    return GraphNode(TriggerDefinition{std::move(trigger), "T", std::nullopt}, Point{}, enabled);
}

// Records what the monitor asks of its tap.
class FakeTap final : public RightButtonTap {
public:
    bool start(Handler&) override
    {
        ++starts;
        return startSucceeds;
    }
    void stop() override { ++stops; }
    void setHoldingBack(bool holdBack) override { holdingBack = holdBack; }

    bool startSucceeds = true;
    int starts = 0;
    int stops = 0;
    bool holdingBack = false;
};

class HoldFixture {
public:
    HoldFixture()
    {
        graph.nodes.push_back(triggerNode(mouse(1, 0.5)));
        monitor.setGraphProvider([this]() -> const Graph& { return graph; });
        monitor.setDelegate(
            &owner, [this](const MouseTrigger& t) { fired.push_back(t); }, [this] { ++releases; });
        monitor.start();
    }

    // Runs the queued reports, as the next turn of the event loop would.
    void settle() { scheduler.runPending(); }

    ManualScheduler scheduler;
    FakeTap tap;
    Graph graph;
    RightClickHoldMonitor monitor{scheduler, &tap};
    QObject owner;
    std::vector<MouseTrigger> fired;
    int releases = 0;
};

constexpr Point origin{100, 100};
constexpr std::uint64_t command = ModifierFlags::command;

void reachPending(HoldFixture& f)
{
    ASSERT_TRUE(f.monitor.rightDown(origin, 0).swallow);
}
void reachFired(HoldFixture& f)
{
    reachPending(f);
    f.scheduler.advance(0.5);
    ASSERT_EQ(f.fired.size(), 1u);
}

enum class EventKind { downWithTrigger, downWithoutTrigger, dragNear, dragFar, up, timer, stop };

struct Row {
    std::string name;
    std::function<void(HoldFixture&)> reach;
    EventKind event;
    bool swallow;
    std::optional<Kind> replay;
    State after;
    int fires;     // hold reports in all, after the event
    int releases;  // release reports in all, after the event
};

}  // namespace

TEST(RightClickHoldMonitorTest, StateTable)
{
    const auto idle = [](HoldFixture&) {};
    const std::vector<Row> rows = {
        {"idle, press without trigger", idle, EventKind::downWithoutTrigger, false, {}, State::idle, 0, 0},
        {"idle, press with trigger", idle, EventKind::downWithTrigger, true, {}, State::pending, 0, 0},
        {"idle, release", idle, EventKind::up, false, {}, State::idle, 0, 0},
        {"idle, drag", idle, EventKind::dragFar, false, {}, State::idle, 0, 0},
        {"pending, new press with trigger", reachPending, EventKind::downWithTrigger, true, {}, State::pending, 0, 0},
        // The earlier press's release was lost: its hold ends.
        {"pending, press without trigger", reachPending, EventKind::downWithoutTrigger, false, {}, State::idle, 0, 0},
        {"pending, drag within 8", reachPending, EventKind::dragNear, true, {}, State::pending, 0, 0},
        {"pending, drag beyond 8", reachPending, EventKind::dragFar, true, {}, State::dragging, 0, 0},
        {"pending, timer", reachPending, EventKind::timer, false, {}, State::fired, 1, 0},
        {"pending, release", reachPending, EventKind::up, true, Kind::click, State::idle, 0, 0},
        {"fired, drag", reachFired, EventKind::dragFar, false, {}, State::fired, 1, 0},
        // A new press first ends the fired hold, which reports its release.
        {"fired, press with trigger", reachFired, EventKind::downWithTrigger, true, {}, State::pending, 1, 1},
        {"fired, press without trigger", reachFired, EventKind::downWithoutTrigger, false, {}, State::idle, 1, 1},
        {"fired, release", reachFired, EventKind::up, true, {}, State::idle, 1, 1},
        {"pending, stop", reachPending, EventKind::stop, false, {}, State::idle, 0, 0},
        {"fired, stop", reachFired, EventKind::stop, false, {}, State::idle, 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        HoldFixture f;
        row.reach(f);
        RightButtonTap::Verdict verdict;
        switch (row.event) {
        case EventKind::downWithTrigger: verdict = f.monitor.rightDown({300, 300}, 0); break;
        case EventKind::downWithoutTrigger: verdict = f.monitor.rightDown({300, 300}, command); break;
        case EventKind::dragNear: verdict = f.monitor.rightDrag({105, 105}); break;  // 7.07 points
        case EventKind::dragFar: verdict = f.monitor.rightDrag({106, 106}); break;   // 8.49 points
        case EventKind::up: verdict = f.monitor.rightUp({103, 100}); break;
        case EventKind::timer: f.scheduler.advance(0.5); break;
        case EventKind::stop: f.monitor.stop(); break;
        }
        f.settle();
        EXPECT_EQ(verdict.swallow, row.swallow);
        EXPECT_EQ(verdict.replay.has_value(), row.replay.has_value());
        if (verdict.replay && row.replay) {
            EXPECT_EQ(verdict.replay->kind, *row.replay);
        }
        EXPECT_EQ(f.monitor.state(), row.after);
        EXPECT_EQ(static_cast<int>(f.fired.size()), row.fires);
        EXPECT_EQ(f.releases, row.releases);
        // Nothing fires later either: no timer outlives its hold.
        f.scheduler.advance(5);
        if (row.after != State::pending) {
            EXPECT_EQ(static_cast<int>(f.fired.size()), row.fires);
        }
    }
}

TEST(RightClickHoldMonitorTest, HoldFiresAfterTheShortestClampedHoldTime)
{
    struct Case {
        double a;
        double b;
        double expected;
    };
    for (const Case c : {Case{0.05, 2.0, 0.1}, Case{0.6, 0.4, 0.4}, Case{2.0, 3.0, 1.5}}) {
        SCOPED_TRACE(c.a);
        HoldFixture f;
        f.graph.nodes = {triggerNode(mouse(1, c.a)), triggerNode(mouse(1, c.b))};
        f.monitor.rightDown(origin, 0);
        f.scheduler.advance(c.expected - 0.001);
        f.settle();
        EXPECT_TRUE(f.fired.empty());
        f.scheduler.advance(0.001);
        f.settle();
        ASSERT_EQ(f.fired.size(), 1u);
        EXPECT_EQ(f.fired[0].buttonNumber, 1);
        EXPECT_DOUBLE_EQ(f.fired[0].holdSeconds, c.expected);
    }
}

TEST(RightClickHoldMonitorTest, OnlyEnabledRightButtonHoldTriggersOfTriggerNodesCount)
{
    HoldFixture f;
    SequenceTriggerDefinition sequenceWithCancel(KeyCombo{1, 0}, "S", 1, 0.5, std::nullopt,
                                                 TriggerDescriptor(mouse(1, 0.3)));
    f.graph.nodes = {
        triggerNode(mouse(1, 0)),                         // no hold time: not a hold trigger
        triggerNode(mouse(1, 0.3), false),                // disabled
        triggerNode(mouse(2, 0.3)),                       // middle button
        triggerNode(KeyCombo{1, 0}),                      // a key
        triggerNode(MagicMouseGesture{}),                 // a gesture
        GraphNode(sequenceWithCancel, Point{}),           // only its cancel trigger is a hold
    };
    EXPECT_TRUE(f.monitor.activeHoldTriggers(0).empty());
    EXPECT_FALSE(RightClickHoldMonitor::hasHoldTrigger(f.graph));
    EXPECT_FALSE(f.monitor.rightDown(origin, 0).swallow);

    f.graph.nodes.push_back(GraphNode(CycleTriggerDefinition{mouse(1, 0.9), "C"}, Point{}));
    f.graph.nodes.push_back(GraphNode(SequenceTriggerDefinition(mouse(1, 0.8), "S"), Point{}));
    const auto active = f.monitor.activeHoldTriggers(0);
    ASSERT_EQ(active.size(), 2u);
    EXPECT_DOUBLE_EQ(active[0].holdSeconds, 0.9);  // node order
    EXPECT_DOUBLE_EQ(active[1].holdSeconds, 0.8);
}

TEST(RightClickHoldMonitorTest, ModifiersMustMatchExactlyInTheDeviceIndependentBits)
{
    HoldFixture f;
    f.graph.nodes = {triggerNode(mouse(1, 0.5, command))};
    EXPECT_TRUE(f.monitor.activeHoldTriggers(0).empty());
    EXPECT_EQ(f.monitor.activeHoldTriggers(command).size(), 1u);
    EXPECT_EQ(f.monitor.activeHoldTriggers(command | 0x1234).size(), 1u);  // device-dependent bits
    EXPECT_TRUE(f.monitor.activeHoldTriggers(command | ModifierFlags::capsLock).empty());

    f.graph.nodes = {triggerNode(mouse(1, 0.5))};
    EXPECT_TRUE(f.monitor.activeHoldTriggers(command).empty());
    EXPECT_TRUE(f.monitor.activeHoldTriggers(ModifierFlags::capsLock).empty());
}

TEST(RightClickHoldMonitorTest, QuickClickIsReplayedAtThePressLocationWithItsModifiers)
{
    HoldFixture f;
    f.graph.nodes = {triggerNode(mouse(1, 0.5, command))};
    f.monitor.rightDown(origin, command | 0x1);
    EXPECT_TRUE(f.monitor.rightDrag({104, 96}).swallow);
    const auto verdict = f.monitor.rightUp({106, 94});
    ASSERT_TRUE(verdict.replay);
    EXPECT_EQ(verdict.replay->kind, Kind::click);
    EXPECT_EQ(verdict.replay->from, origin);
    EXPECT_EQ(verdict.replay->to, origin);
    EXPECT_EQ(verdict.replay->flags, command);
}

TEST(RightClickHoldMonitorTest, DragBeyondToleranceIsReplayedWholeAndNeverFires)
{
    HoldFixture f;
    f.monitor.rightDown(origin, 0);
    f.monitor.rightDrag({100, 108});  // exactly 8: still a hold
    EXPECT_EQ(f.monitor.state(), State::pending);
    f.monitor.rightDrag({100, 130});
    EXPECT_EQ(f.monitor.state(), State::dragging);
    f.monitor.rightDrag({100, 100});  // back near the press: still a drag
    f.scheduler.advance(2);
    f.settle();
    EXPECT_TRUE(f.fired.empty());
    const auto verdict = f.monitor.rightUp({140, 170});
    EXPECT_TRUE(verdict.swallow);
    ASSERT_TRUE(verdict.replay);
    EXPECT_EQ(verdict.replay->kind, Kind::drag);
    EXPECT_EQ(verdict.replay->from, origin);
    EXPECT_EQ(verdict.replay->to, (Point{140, 170}));
}

TEST(RightClickHoldMonitorTest, HoldWithSmallMovementFiresAndReportsTheReleaseOnce)
{
    HoldFixture f;
    f.monitor.rightDown(origin, 0);
    f.monitor.rightDrag({104, 104});
    f.scheduler.advance(0.5);
    f.settle();
    ASSERT_EQ(f.fired.size(), 1u);
    EXPECT_FALSE(f.monitor.rightDrag({300, 300}).swallow);
    const auto verdict = f.monitor.rightUp({300, 300});
    EXPECT_TRUE(verdict.swallow);
    EXPECT_FALSE(verdict.replay);
    EXPECT_FALSE(f.monitor.rightUp({300, 300}).swallow);
    f.settle();
    EXPECT_EQ(f.releases, 1);
}

TEST(RightClickHoldMonitorTest, ReportsWaitForTheNextTurnAndStopWithTheDelegate)
{
    HoldFixture f;
    f.monitor.rightDown(origin, 0);
    f.scheduler.advance(0.5);
    EXPECT_EQ(f.monitor.state(), State::fired);
    EXPECT_EQ(f.fired.size(), 1u);
    f.monitor.rightUp(origin);
    EXPECT_EQ(f.releases, 0);  // not from inside the tap's callback
    f.settle();
    EXPECT_EQ(f.releases, 1);

    f.monitor.rightDown(origin, 0);
    f.scheduler.advance(0.5);

    auto owner = std::make_unique<QObject>();
    f.monitor.setDelegate(owner.get(), [&](const MouseTrigger& t) { f.fired.push_back(t); }, [&] { ++f.releases; });
    f.monitor.rightUp(origin);
    owner.reset();
    f.settle();
    EXPECT_EQ(f.releases, 1);
}

TEST(RightClickHoldMonitorTest, TapHoldsBackOnlyWhileTheGraphHasAHoldTrigger)
{
    HoldFixture f;
    EXPECT_EQ(f.tap.starts, 1);
    EXPECT_TRUE(f.tap.holdingBack);
    f.graph.nodes = {triggerNode(mouse(1, 0))};
    f.monitor.graphChanged();
    EXPECT_FALSE(f.tap.holdingBack);
    f.graph.nodes = {triggerNode(mouse(1, 1.0, command))};
    f.monitor.graphChanged();
    EXPECT_TRUE(f.tap.holdingBack);
    f.monitor.start();
    EXPECT_EQ(f.tap.starts, 1);
    f.monitor.stop();
    EXPECT_EQ(f.tap.stops, 1);
}

TEST(RightClickHoldMonitorTest, WithoutATapOrProviderNothingIsHeldBack)
{
    ManualScheduler scheduler;
    FakeTap tap;
    tap.startSucceeds = false;
    RightClickHoldMonitor failing(scheduler, &tap);
    failing.start();
    EXPECT_FALSE(failing.isStarted());

    RightClickHoldMonitor noProvider(scheduler, nullptr);
    EXPECT_FALSE(noProvider.rightDown(origin, 0).swallow);
    EXPECT_EQ(scheduler.pendingCount(), 0u);
}
