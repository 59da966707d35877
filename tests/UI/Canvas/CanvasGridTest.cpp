#include "UI/Canvas/CanvasGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrel;

namespace {

TEST(CanvasGridTest, SpacingFollowsTheZoom)
{
    EXPECT_DOUBLE_EQ(CanvasGrid::lines({100, 100}, 0.3, {0, 0}).spacing, 6);
    EXPECT_DOUBLE_EQ(CanvasGrid::lines({100, 100}, 1.0, {0, 0}).spacing, 20);
    EXPECT_DOUBLE_EQ(CanvasGrid::lines({100, 100}, 1.5, {0, 0}).spacing, 30);
}

TEST(CanvasGridTest, LinesStartAtThePanRemainderAndEveryFifthIsMajor)
{
    const struct {
        QSizeF size;
        double zoom;
        QPointF pan;
        std::size_t columns;
        std::size_t rows;
        double firstX;
        double secondX;
        double firstY;
    } cases[] = {
        {{100, 60}, 1.0, {-25, 0}, 7, 5, -5, 15, 0},   // fmod keeps the sign
        {{100, 60}, 1.0, {45, 33}, 7, 5, 5, 25, 13},
        {{101, 60}, 1.0, {0, -40}, 8, 5, 0, 20, 0},    // ceil(101 / 20) + 2
        {{90, 90}, 1.5, {-31, 61}, 5, 5, -1, 29, 1},
    };
    for (const auto& c : cases) {
        const CanvasGrid::Lines grid = CanvasGrid::lines(c.size, c.zoom, c.pan);
        ASSERT_EQ(grid.vertical.size(), c.columns);
        ASSERT_EQ(grid.horizontal.size(), c.rows);
        EXPECT_DOUBLE_EQ(grid.vertical[0].position, c.firstX);
        EXPECT_DOUBLE_EQ(grid.vertical[1].position, c.secondX);
        EXPECT_DOUBLE_EQ(grid.horizontal[0].position, c.firstY);
        for (std::size_t i = 0; i < grid.vertical.size(); ++i) EXPECT_EQ(grid.vertical[i].major, i % 5 == 0);
    }
}

TEST(CanvasGridTest, AbsurdViewsAndPansStayBounded)
{
    const auto huge = CanvasGrid::lines({1e12, 10}, 0.3, {0, 0});
    EXPECT_LE(huge.vertical.size(), 20000u);
    const auto farPan = CanvasGrid::lines({100, 100}, 1.0, {std::numeric_limits<double>::infinity(), 1e300});
    EXPECT_EQ(farPan.vertical.size(), 7u);
    for (const auto& line : farPan.horizontal) EXPECT_TRUE(std::isfinite(line.position));
}

}  // namespace
