#include "Platform/Evdev/MultitouchFrameAssembler.h"

#include <gtest/gtest.h>

using namespace vantrel;
using Slot = MultitouchFrameAssembler::SlotState;

namespace {

input_event ev(std::uint16_t type, std::uint16_t code, std::int32_t value)
{
    input_event e{};
    e.type = type;
    e.code = code;
    e.value = value;
    return e;
}
input_event slot(int n) { return ev(EV_ABS, ABS_MT_SLOT, n); }
input_event tracking(int id) { return ev(EV_ABS, ABS_MT_TRACKING_ID, id); }
input_event x(int v) { return ev(EV_ABS, ABS_MT_POSITION_X, v); }
input_event y(int v) { return ev(EV_ABS, ABS_MT_POSITION_Y, v); }
input_event report() { return ev(EV_SYN, SYN_REPORT, 0); }
input_event dropped() { return ev(EV_SYN, SYN_DROPPED, 0); }

constexpr std::int32_t base = 0x30000;

TouchRecord rec(int trackingId, float nx, float ny, TouchState state)
{
    return {base + trackingId, nx, ny, state};
}

class AssemblerTest : public ::testing::Test {
protected:
    void feed(std::initializer_list<input_event> events)
    {
        for (const input_event& e : events) assembler.feed(e);
    }

    std::vector<Slot> deviceState;  // what the device says after a drop
    std::vector<TouchFrame> frames;
    // x 0-1000, y 100-500, three slots
    MultitouchFrameAssembler assembler{{0, 1000}, {100, 500}, 3, base, [this] { return deviceState; },
                                       [this](const TouchFrame& f) { frames.push_back(f); }};
};

using S = TouchState;

}  // namespace

TEST_F(AssemblerTest, SlotsBecomeNormalisedTouchesAndEndAtTrackingIdMinusOne)
{
    feed({slot(0), tracking(10), x(250), y(300), report()});
    feed({slot(1), tracking(11), x(1000), y(100), report()});
    feed({slot(0), x(500), report()});
    feed({slot(1), tracking(-1), report()});
    feed({slot(0), tracking(-1), report()});
    feed({report()});  // nothing down, nothing ended: no frame
    const std::vector<TouchFrame> expected = {
        {rec(10, 0.25f, 0.5f, S::starting)},
        {rec(10, 0.25f, 0.5f, S::touching), rec(11, 1, 0, S::starting)},
        {rec(10, 0.5f, 0.5f, S::touching), rec(11, 1, 0, S::touching)},
        {rec(10, 0.5f, 0.5f, S::touching), rec(11, 1, 0, S::breaking)},
        {rec(10, 0.5f, 0.5f, S::breaking)},
    };
    EXPECT_EQ(frames, expected);
}

TEST_F(AssemblerTest, StillTouchesKeepReportingAndValuesOutsideTheRangeAreClamped)
{
    feed({slot(0), tracking(1), x(-50), y(900), report()});
    feed({report()});  // a report with no change, as a still finger gives
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], (TouchFrame{rec(1, 0, 1, S::touching)}));
}

TEST_F(AssemblerTest, NewTrackingIdInTheSameReportEndsTheOldTouch)
{
    feed({slot(0), tracking(5), x(100), y(100), report()});
    feed({slot(0), tracking(6), x(900), report()});  // lifted and put down within one report
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], (TouchFrame{rec(5, 0.1f, 0, S::breaking), rec(6, 0.9f, 0, S::starting)}));
}

TEST_F(AssemblerTest, DroppedEventsAreReplacedByTheDeviceState)
{
    feed({slot(0), tracking(1), x(0), y(100), slot(1), tracking(2), x(1000), y(500), report()});
    // Slot 0's touch ended during the overflow, slot 2 has a new one; the
    // half-read change to slot 1 is discarded in favour of the device's word.
    deviceState = {{-1, 0, 0}, {2, 500, 300}, {3, 1000, 100}};
    feed({slot(1), x(0), dropped()});
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], (TouchFrame{rec(1, 0, 0, S::breaking), rec(2, 0.5f, 0.5f, S::touching),
                                     rec(3, 1, 0, S::starting)}));
    // The stream goes on from there.
    feed({slot(2), tracking(-1), report()});
    ASSERT_EQ(frames.size(), 3u);
    EXPECT_EQ(frames[2], (TouchFrame{rec(2, 0.5f, 0.5f, S::touching), rec(3, 1, 0, S::breaking)}));
}

TEST_F(AssemblerTest, DropWithoutAnswerEndsEveryTouch)
{
    MultitouchFrameAssembler blind({0, 1000}, {0, 1000}, 2, 0, {}, [this](const TouchFrame& f) { frames.push_back(f); });
    blind.feed(slot(0));
    blind.feed(tracking(4));
    blind.feed(report());
    blind.feed(dropped());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1].size(), 1u);
    EXPECT_EQ(frames[1][0].state, S::breaking);
}

TEST_F(AssemblerTest, DeviceGoneEndsWhatIsDownOnce)
{
    feed({slot(0), tracking(1), x(500), y(300), slot(2), tracking(2), report()});
    feed({slot(0), x(600)});  // a report never completed
    assembler.deviceGone();
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[1], (TouchFrame{rec(1, 0.5f, 0.5f, S::breaking), rec(2, 0, 0, S::breaking)}));
    assembler.deviceGone();
    EXPECT_EQ(frames.size(), 2u);
}

TEST_F(AssemblerTest, SlotsBeyondTheDeviceAndOtherEventsAreIgnored)
{
    feed({slot(7), tracking(1), x(5), report(), ev(EV_KEY, BTN_TOUCH, 1), ev(EV_ABS, ABS_X, 4), report()});
    EXPECT_TRUE(frames.empty());
}
