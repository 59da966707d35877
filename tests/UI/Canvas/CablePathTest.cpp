#include "UI/Canvas/CablePath.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(CablePathTest, ControlPointsLieHalfwayAcrossAtTheHeightsOfTheEnds)
{
    // Source at (0, 0), target at (300, 100), zoom 1: output port (102, −20), input port (198, 80).
    const CablePath cable = CablePath::between({102, -20}, {198, 80});
    EXPECT_EQ(cable.control1, QPointF(150, -20));
    EXPECT_EQ(cable.control2, QPointF(150, 80));
    EXPECT_EQ(cable.path().pointAtPercent(0.5), QPointF(150, 30));
}

TEST(CablePathTest, GhostGlowGrowsWithTheDistance)
{
    const struct {
        double distance;
        std::optional<double> factor;
    } cases[] = {{0, std::nullopt}, {60, std::nullopt}, {100, 0.4}, {140, 0.8}, {140.5, 1.0}, {1e9, 1.0}};
    for (const auto& c : cases) {
        const auto k = CablePath::ghostGlowFactor(c.distance);
        ASSERT_EQ(k.has_value(), c.factor.has_value()) << c.distance;
        if (k) {
            EXPECT_NEAR(*k, *c.factor, 1e-12) << c.distance;
        }
    }
}

}  // namespace
