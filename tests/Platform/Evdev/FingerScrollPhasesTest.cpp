#include "Platform/Evdev/FingerScrollPhases.h"

#include <gtest/gtest.h>

using namespace vantrel;
using P = TouchpadGestureSource::Phase;

TEST(FingerScrollPhasesTest, MovementBeginsAndContinuesAndAllZeroEnds)
{
    FingerScrollPhases phases;
    EXPECT_EQ(phases.next(0, 0), P::none);  // a stop with nothing to end
    EXPECT_EQ(phases.next(0, 3), P::began);
    EXPECT_EQ(phases.next(1, 3), P::changed);
    EXPECT_EQ(phases.next(-2, 0), P::changed);
    EXPECT_EQ(phases.next(0, 0), P::ended);
    EXPECT_EQ(phases.next(0, 0), P::none);
    EXPECT_EQ(phases.next(4, 0), P::began);
    phases.reset();
    EXPECT_EQ(phases.next(4, 0), P::began);
}
