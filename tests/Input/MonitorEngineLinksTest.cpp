#include "Actions/PetalRuntime.h"
#include "Engine/EngineFixture.h"
#include "Input/GestureMonitor.h"
#include "Input/MonitorEngineLinks.h"
#include "Input/RawTouchMonitor.h"
#include "Input/RightClickHoldMonitor.h"

using namespace vantrel;
using namespace vantrel::test;

namespace {

class RecordingRuntime final : public PetalRuntime {
public:
    std::optional<std::string> present(const PetalPresentationRequest&) override { return std::nullopt; }
    void handleTriggerEnded() override { ++ended; }
    int ended = 0;
};

class RecordingTap final : public RightButtonTap {
public:
    bool start(Handler&) override { return true; }
    void stop() override {}
    void setHoldingBack(bool holdBack) override { holdingBack = holdBack; }
    bool holdingBack = false;
};

class MonitorEngineLinksTest : public EngineTest {
protected:
    MonitorEngineLinksTest() { PetalRuntime::registerShared(&runtime); }
    ~MonitorEngineLinksTest() override { PetalRuntime::registerShared(nullptr); }

    void wire(const TriggerDescriptor& trigger, const std::string& action)
    {
        GraphBuilder b;
        b.connect(b.trigger(trigger), b.action(action));
        engine.setGraph(b.graph);
    }

    RecordingRuntime runtime;
};

}  // namespace

TEST_F(MonitorEngineLinksTest, HoldFiresTheEnginesTriggerAndItsReleaseEndsThePetal)
{
    RecordingTap tap;
    RightClickHoldMonitor monitor(scheduler, &tap);
    MonitorEngineLinks::attach(monitor, engine);
    monitor.start();
    EXPECT_FALSE(tap.holdingBack);

    wire(MouseTrigger{1, 0, 0.5}, "Open Petal");
    EXPECT_TRUE(tap.holdingBack);  // the graph change reached the monitor
    ASSERT_TRUE(monitor.rightDown({10, 10}, 0).swallow);
    scheduler.advance(0.5);
    scheduler.runPending();
    EXPECT_EQ(actions.names(), std::vector<std::string>{"Open Petal"});
    monitor.rightUp({10, 10});
    scheduler.runPending();
    EXPECT_EQ(runtime.ended, 1);

    engine.setGraph(Graph("Nothing held"));
    EXPECT_FALSE(tap.holdingBack);
}

TEST_F(MonitorEngineLinksTest, HoldMonitorSeesAnEmptyGraphOnceTheEngineIsGone)
{
    RightClickHoldMonitor monitor(scheduler, nullptr);
    {
        GraphEngine other(true, services());
        GraphBuilder b;
        b.trigger(MouseTrigger{1, 0, 0.5});
        other.setGraph(b.graph);
        MonitorEngineLinks::attach(monitor, other);
        EXPECT_EQ(monitor.activeHoldTriggers(0).size(), 1u);
    }
    EXPECT_TRUE(monitor.activeHoldTriggers(0).empty());
    EXPECT_FALSE(monitor.rightDown({0, 0}, 0).swallow);
}

TEST_F(MonitorEngineLinksTest, GesturesOfBothMonitorsReachTheEngine)
{
    wire(MagicMouseGesture{MagicMouseGestureType::twoFingerSwipeRight, 0, std::nullopt, std::nullopt}, "Next");

    GestureMonitor gestures(scheduler, nullptr);
    MonitorEngineLinks::attach(gestures, engine);
    gestures.processScrollEvent(GestureMonitor::Phase::began, 20, 0);
    gestures.processScrollEvent(GestureMonitor::Phase::changed, 20, 0);
    gestures.processScrollEvent(GestureMonitor::Phase::ended, 0, 0);
    scheduler.runPending();
    EXPECT_EQ(actions.names(), std::vector<std::string>{"Next"});

    RawTouchMonitor touches(scheduler, nullptr, [](double, std::uint64_t) {});
    MonitorEngineLinks::attach(touches, engine);
    scheduler.advance(1);  // past the engine's own cool-downs
    touches.processFrame({{1, 0.25f, 0.5f, TouchState::starting}});
    touches.processFrame({{1, 0.5f, 0.5f, TouchState::touching}});
    touches.processFrame({{1, 0.5f, 0.5f, TouchState::breaking}});
    EXPECT_EQ(actions.names(), (std::vector<std::string>{"Next", "Next"}));
}
