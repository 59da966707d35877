#include "UI/Canvas/PortGeometry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

namespace {

TEST(PortGeometryTest, PortsLieOnTheHeaderLineNearTheSideEdges)
{
    EXPECT_EQ(PortGeometry::portLocalPosition(true), QPointF(-102, -20));
    EXPECT_EQ(PortGeometry::portLocalPosition(false), QPointF(102, -20));
}

TEST(PortGeometryTest, ScreenPositionsFollowZoomAndPan)
{
    const struct {
        QPointF node;
        double zoom;
        QPointF pan;
        QPointF input;
        QPointF output;
    } cases[] = {
        {{0, 0}, 1.0, {0, 0}, {-102, -20}, {102, -20}},
        {{200, 100}, 0.5, {100, 50}, {149, 90}, {251, 90}},
        {{-10, 20}, 1.5, {5, -5}, {-163, -5}, {143, -5}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PortGeometry::portScreenPosition(true, c.node, c.zoom, c.pan), c.input);
        EXPECT_EQ(PortGeometry::portScreenPosition(false, c.node, c.zoom, c.pan), c.output);
    }
}

TEST(PortGeometryTest, HitIsInclusiveAtTheZoomedRadius)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // Output port of a node at (0, 0): (102, -20) at zoom 1, (51, -10) at 0.5, (153, -30) at 1.5.
    const struct {
        double zoom;
        QPointF point;
        bool hits;
    } cases[] = {
        {0.5, {61, -10}, true},       // 10 away: on the circle
        {0.5, {61.01, -10}, false},   // 10.01 away
        {0.5, {51, 0}, true},
        {1.0, {102, 0}, true},        // exactly 20 below
        {1.0, {102, 0.001}, false},
        {1.5, {183, -30}, true},      // 30 away
        {1.5, {183.01, -30}, false},
        {1.0, {nan, -20}, false},
        {1.0, {102, nan}, false},
        {1.0, {1e308, 1e308}, false},  // no overflow to a false hit
    };
    for (const auto& c : cases)
        EXPECT_EQ(PortGeometry::hitTestPort(c.point, false, QPointF(0, 0), c.zoom, QPointF(0, 0)), c.hits)
            << "zoom " << c.zoom << " point " << c.point.x() << ", " << c.point.y();
}

}  // namespace
