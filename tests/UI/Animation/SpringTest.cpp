#include "UI/Animation/Spring.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace vantrel;

TEST(Spring, SettlesOnItsTargetAndOvershootsWhenUnderdamped)
{
    Spring spring(0);
    EXPECT_TRUE(spring.settled(0));
    spring.retarget(1, 10, 0.3, 0.72);
    EXPECT_DOUBLE_EQ(spring.value(10), 0);
    double peak = 0;
    for (double t = 10; t < 11; t += 0.005) peak = std::max(peak, spring.value(t));
    EXPECT_GT(peak, 1.0) << "a damping fraction below 1 overshoots";
    EXPECT_LT(peak, 1.1);
    EXPECT_TRUE(spring.settled(12));
    EXPECT_DOUBLE_EQ(spring.value(12), 1);

    Spring critical(0);
    critical.retarget(1, 0, 0.3, 1);
    for (double t = 0; t < 2; t += 0.01) EXPECT_LE(critical.value(t), 1.0 + 1e-12) << t;
}

TEST(Spring, ResponseSetsTheSpeed)
{
    Spring quick(0), slow(0);
    quick.retarget(1, 0, 0.15, 0.72);
    slow.retarget(1, 0, 3, 0.72);
    EXPECT_GT(quick.value(0.1), slow.value(0.1));
    EXPECT_TRUE(quick.settled(1));
    EXPECT_FALSE(slow.settled(1));
}

TEST(Spring, RetargetingKeepsThePositionAndSpeed)
{
    Spring spring(0);
    spring.retarget(1, 0, 0.3, 0.72);
    const double where = spring.value(0.05);
    const double speed = spring.velocity(0.05);
    ASSERT_GT(speed, 0);
    spring.retarget(0, 0.05, 0.3, 0.72);
    EXPECT_DOUBLE_EQ(spring.value(0.05), where);
    EXPECT_GT(spring.value(0.06), where) << "it carries on a little before turning back";
    EXPECT_DOUBLE_EQ(spring.value(5), 0);
}

TEST(Spring, DelayHoldsTheStartAndJumpStandsStill)
{
    Spring spring(0);
    spring.retarget(1, 0, 0.34, 0.78, 0.05);
    EXPECT_DOUBLE_EQ(spring.value(0.04), 0);
    EXPECT_FALSE(spring.settled(0.04));
    EXPECT_GT(spring.value(0.1), 0);
    spring.jump(0.5);
    EXPECT_TRUE(spring.settled(0.1));
    EXPECT_DOUBLE_EQ(spring.value(0.1), 0.5);

    Spring instant(0);
    instant.retarget(2, 0, 0, 0.5);  // no response: at once
    EXPECT_DOUBLE_EQ(instant.value(0), 2);
}

TEST(Spring, TheCanvasResetSpringSettlesAfterAlmostNoOvershoot)
{
    // Response 0.25 s, damping 0.85: the canvas's view reset.
    Spring spring(0);
    spring.retarget(1, 0, 0.25, 0.85);
    EXPECT_EQ(spring.value(0), 0);
    EXPECT_GT(spring.value(0.05), 0.1);
    EXPECT_GT(spring.value(0.25), 0.95);
    double highest = 0;
    for (double t = 0; t < 1; t += 0.005) highest = std::max(highest, spring.value(t));
    EXPECT_LT(highest, 1.01);  // damped near critically: a hair past the end at most
    EXPECT_FALSE(spring.settled(0.25));
    EXPECT_TRUE(spring.settled(0.5));
    // Critically damped: no overshoot at all.
    spring.jump(0);
    spring.retarget(1, 0, 0.25, 1);
    for (double t = 0; t < 1; t += 0.01) EXPECT_LE(spring.value(t), 1);
}
