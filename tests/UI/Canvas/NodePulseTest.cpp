#include "UI/Canvas/NodePulse.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(NodePulseTest, RisesHoldsAndFalls)
{
    NodePulse pulse;
    EXPECT_EQ(pulse.value(0), 0);
    EXPECT_FALSE(pulse.isAnimating(0));
    pulse.rise(10);
    EXPECT_TRUE(pulse.isAnimating(10));
    const double early = pulse.value(10.09);
    EXPECT_GT(early, 0.5);  // easing out: past half at half time
    EXPECT_LT(early, 1);
    EXPECT_EQ(pulse.value(10.18), 1);
    EXPECT_EQ(pulse.value(10.22), 1);
    const double late = pulse.value(10.31);
    EXPECT_GT(late, 0.5);  // easing in: still above half at half time
    EXPECT_LT(late, 1);
    EXPECT_EQ(pulse.value(10.40), 0);
    EXPECT_FALSE(pulse.isAnimating(10.41));
}

TEST(NodePulseTest, EveryRiseKeepsItsOwnFall)
{
    NodePulse pulse;
    pulse.rise(0);
    pulse.rise(0.1);  // a second firing while rising
    // The first firing's fall starts at 0.22, cutting the second rise short.
    const double atFirstFall = pulse.value(0.22);
    EXPECT_GT(atFirstFall, 0.9);
    EXPECT_LT(atFirstFall, 1);
    EXPECT_LT(pulse.value(0.30), atFirstFall);
    // The second fall starts at 0.32 from wherever the first left the value,
    // so the glow lasts past the first fall's end at 0.40.
    EXPECT_GT(pulse.value(0.45), 0);
    EXPECT_EQ(pulse.value(0.50), 0);
    EXPECT_FALSE(pulse.isAnimating(0.51));
}

}  // namespace
