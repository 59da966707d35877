#include "Core/ModifierFlags.h"
#include "Input/RotateToCCMonitor.h"
#include "Input/ScrollToCCMonitor.h"
#include "Platform/ConsoleLog.h"
#include "Support/ManualScheduler.h"

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;
using ModifierFlags::command;
using ModifierFlags::option;
using ModifierFlags::shift;

namespace {

struct Reports {
    std::vector<std::pair<NodeID, int>> values;
    std::vector<int> of(const NodeID& node) const
    {
        std::vector<int> out;
        for (const auto& [n, v] : values)
            if (n == node) out.push_back(v);
        return out;
    }
};

ScrollRotateEntry scrollEntry(NodeID id, std::uint64_t modifiers = 0)
{
    return {id, OutputType::MidiScrollWheelToCC{1, 7, 0}, modifiers};
}
ScrollRotateEntry rotateEntry(NodeID id, std::uint64_t modifiers = 0)
{
    return {id, OutputType::RotateGestureToCC{1, 7, false}, modifiers};
}

class ScrollMonitorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        monitor.setDelegate(&owner, [this](double, const NodeID& node, std::uint8_t value) {
            reports.values.emplace_back(node, value);
        });
    }
    ScrollToCCMonitor monitor;
    QObject owner;
    Reports reports;
};

}  // namespace

TEST_F(ScrollMonitorTest, ValuesStartAt64AndReportRoundedChanges)
{
    const NodeID a;
    monitor.updateActionNodes({scrollEntry(a)});
    monitor.processScrollEvent(1, 0);   // 65.5 -> 66
    monitor.processScrollEvent(1, 0);   // 67.0 -> 67
    monitor.processScrollEvent(0.1, 0);  // ignored
    monitor.processScrollEvent(-0.11, 0);  // 66.835 -> 67: no report
    EXPECT_EQ(reports.of(a), (std::vector<int>{66, 67}));
    EXPECT_EQ(monitor.getCurrentCCValue(a), 67);
    EXPECT_EQ(monitor.getCurrentCCValue(NodeID()), 64);
}

TEST_F(ScrollMonitorTest, ValuesStopAtTheEndsAndTurnBackAtOnce)
{
    const NodeID a;
    monitor.updateActionNodes({scrollEntry(a)});
    monitor.processScrollEvent(100, 0);
    monitor.processScrollEvent(100, 0);
    EXPECT_EQ(reports.of(a), (std::vector<int>{127}));
    monitor.processScrollEvent(-1, 0);
    EXPECT_EQ(reports.of(a).back(), 126);
}

TEST_F(ScrollMonitorTest, ModifierRules)
{
    const NodeID plain, withCommand;
    monitor.updateActionNodes({scrollEntry(plain), scrollEntry(withCommand, command)});
    monitor.processScrollEvent(1, ModifierFlags::capsLock);  // any flag held stops the plain entry
    monitor.processScrollEvent(1, command | shift);
    monitor.processScrollEvent(1, command);
    monitor.processScrollEvent(1, 0x0102);  // device-dependent bits only: nothing held
    EXPECT_EQ(reports.of(plain), (std::vector<int>{66}));
    EXPECT_EQ(reports.of(withCommand), (std::vector<int>{66, 67}));
}

TEST_F(ScrollMonitorTest, NodesKeepTheirValuesAcrossUpdatesAndStartOverWhenTheyReturn)
{
    const NodeID a, b;
    monitor.updateActionNodes({scrollEntry(a), rotateEntry(b)});  // b is not a scroll node
    monitor.processScrollEvent(4, 0);
    EXPECT_EQ(monitor.getCurrentCCValue(a), 70);
    EXPECT_TRUE(reports.of(b).empty());
    monitor.updateActionNodes({scrollEntry(a)});
    EXPECT_EQ(monitor.getCurrentCCValue(a), 70);
    monitor.updateActionNodes({});
    monitor.updateActionNodes({scrollEntry(a)});
    EXPECT_EQ(monitor.getCurrentCCValue(a), 64);
}

TEST_F(ScrollMonitorTest, WithoutItsOwnerValuesMoveButNothingIsReported)
{
    const NodeID a;
    monitor.updateActionNodes({scrollEntry(a)});
    {
        QObject shortLived;
        monitor.setDelegate(&shortLived, [this](double, const NodeID& n, std::uint8_t v) { reports.values.emplace_back(n, v); });
    }
    monitor.processScrollEvent(2, 0);
    EXPECT_TRUE(reports.values.empty());
    EXPECT_EQ(monitor.getCurrentCCValue(a), 67);
}

TEST(RotateMonitor, ThrottlesToOneReportPer20msAndSendsTheLastValue)
{
    ManualScheduler scheduler;
    RotateToCCMonitor monitor(scheduler);
    QObject owner;
    Reports reports;
    monitor.setDelegate(&owner, [&](double, const NodeID& n, std::uint8_t v) { reports.values.emplace_back(n, v); });
    const NodeID a;
    monitor.updateActionNodes({rotateEntry(a)});

    monitor.processRotation(0.05, 0);  // 64.4: silent
    monitor.processRotation(0.1, 0);   // 65.2 -> 65: reported
    scheduler.advance(0.005);
    monitor.processRotation(0.25, 0);  // 67.2 -> 67: too soon
    scheduler.advance(0.005);
    monitor.processRotation(0.25, 0);  // 69.2 -> 69: too soon
    EXPECT_EQ(reports.of(a), (std::vector<int>{65}));
    EXPECT_EQ(monitor.getCurrentCCValue(a), 69);
    scheduler.advance(0.02);  // the stream does not end on a stale value
    EXPECT_EQ(reports.of(a), (std::vector<int>{65, 69}));
    scheduler.advance(1);
    EXPECT_EQ(reports.of(a), (std::vector<int>{65, 69}));
}

TEST(RotateMonitor, ModifiersMustMatchExactlyUnlessNoneAreRequired)
{
    ManualScheduler scheduler;
    RotateToCCMonitor monitor(scheduler);
    QObject owner;
    Reports reports;
    monitor.setDelegate(&owner, [&](double, const NodeID& n, std::uint8_t v) { reports.values.emplace_back(n, v); });
    const NodeID any, withOption;
    monitor.updateActionNodes({rotateEntry(any), rotateEntry(withOption, option)});
    monitor.processRotation(1, option | shift);
    scheduler.advance(1);
    monitor.processRotation(1, option);
    EXPECT_EQ(reports.of(any).size(), 2u);
    EXPECT_EQ(reports.of(withOption), (std::vector<int>{72}));
}

TEST(RotateMonitor, StartingSaysInLinuxTermsThatOnlyRawTouchFramesAreRead)
{
    ManualScheduler scheduler;
    RotateToCCMonitor monitor(scheduler);
    std::vector<std::string> lines;
    ConsoleLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    monitor.start();
    ConsoleLog::setSink({});
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines.front(), "🚫 RotateToCCMonitor: libinput rotate gesture monitor is DISABLED - only RawTouchMonitor active");
}
