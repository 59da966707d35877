#include "UI/Canvas/CanvasNavigation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

using namespace vantrel;
using CanvasNavigation::ViewTransform;

namespace {

TEST(CanvasNavigationTest, FitAllCentresTheNodeBoxes)
{
    const struct {
        std::vector<QPointF> nodes;
        QSizeF size;
        ViewTransform expected;
    } cases[] = {
        // One node in a 1000 × 800 view: scale 3.82 is held at 1.5.
        {{{0, 0}}, {1000, 800}, {1.5, {500, 400}}},
        // Bounds (−110, −35)...(1110, 435): 1220 × 470; scale min(840/1220, 640/470) = 0.6885...
        {{{0, 0}, {1000, 400}}, {1000, 800}, {840.0 / 1220, {500 - 500 * 840.0 / 1220, 400 - 200 * 840.0 / 1220}}},
        // Views narrower or lower than the margins: the zoom falls to 0.3.
        {{{0, 0}}, {150, 800}, {0.3, {75, 400}}},
        {{{0, 0}}, {1000, 160}, {0.3, {500, 80}}},
        // No nodes: back to the initial view.
        {{}, {1000, 800}, {1.0, {0, 0}}},
    };
    for (const auto& c : cases) {
        const ViewTransform t = CanvasNavigation::fitAll(c.nodes, c.size);
        EXPECT_DOUBLE_EQ(t.zoom, c.expected.zoom);
        EXPECT_NEAR(t.pan.x(), c.expected.pan.x(), 1e-9);
        EXPECT_NEAR(t.pan.y(), c.expected.pan.y(), 1e-9);
    }
}

TEST(CanvasNavigationTest, ScrollZoomKeepsTheModelPointUnderThePointer)
{
    const struct {
        ViewTransform start;
        double deltaY;
        QPointF anchor;
    } cases[] = {
        {{1.0, {0, 0}}, -120, {300, 200}},
        {{1.0, {0, 0}}, 120, {300, 200}},
        {{0.7, {-250, 90}}, -480, {10, 590}},
        {{1.2, {40, -40}}, 360, {799, 0}},
    };
    for (const auto& c : cases) {
        const QPointF before = (c.anchor - c.start.pan) / c.start.zoom;
        const ViewTransform t = CanvasNavigation::scrollZoom(c.start, c.deltaY, c.anchor);
        EXPECT_NE(t.zoom, c.start.zoom);
        EXPECT_DOUBLE_EQ(t.zoom, std::clamp(c.start.zoom * (1 - 0.0005 * c.deltaY), 0.3, 1.5));
        const QPointF after = (c.anchor - t.pan) / t.zoom;
        EXPECT_NEAR(after.x(), before.x(), 1e-9);
        EXPECT_NEAR(after.y(), before.y(), 1e-9);
    }
}

TEST(CanvasNavigationTest, ScrollZoomStopsAtItsBoundsWithThePanUnchanged)
{
    const ViewTransform top{1.5, {12, -7}};
    EXPECT_EQ(CanvasNavigation::scrollZoom(top, -200, {100, 100}), top);
    const ViewTransform bottom{0.3, {12, -7}};
    EXPECT_EQ(CanvasNavigation::scrollZoom(bottom, 200, {100, 100}), bottom);
    // Across a bound the zoom lands on it.
    EXPECT_EQ(CanvasNavigation::scrollZoom({1.4, {0, 0}}, -1000, {0, 0}).zoom, 1.5);
    EXPECT_EQ(CanvasNavigation::scrollZoom({0.35, {0, 0}}, 1000, {0, 0}).zoom, 0.3);
}

TEST(CanvasNavigationTest, BrokenDeltasChangeNothing)
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const ViewTransform start{0.8, {3, 4}};
    EXPECT_EQ(CanvasNavigation::scrollZoom(start, nan, {1, 1}), start);
    EXPECT_EQ(CanvasNavigation::scrollZoom(start, 10, {inf, 1}), start);
    EXPECT_EQ(CanvasNavigation::scrollPan({3, 4}, nan, 1), QPointF(3, 4));
    EXPECT_EQ(CanvasNavigation::pinchZoom(start, -inf), start);
}

TEST(CanvasNavigationTest, PlainScrollPansByAThirdOfTheDeltaWithoutBound)
{
    EXPECT_EQ(CanvasNavigation::scrollPan({10, 20}, 100, -50), QPointF(40, 5));
    EXPECT_EQ(CanvasNavigation::scrollPan({999'990, 0}, 1000, 0), QPointF(1'000'290, 0));
}

TEST(CanvasNavigationTest, PinchScalesTheZoomAndKeepsTheTopLeftCorner)
{
    // Magnification 1.2: factor 1.1.
    const ViewTransform t = CanvasNavigation::pinchZoom({1.0, {100, -50}}, 1.2);
    EXPECT_DOUBLE_EQ(t.zoom, 1.1);
    EXPECT_NEAR(t.pan.x(), 110, 1e-9);
    EXPECT_NEAR(t.pan.y(), -55, 1e-9);
    // At the limits nothing moves.
    EXPECT_EQ(CanvasNavigation::pinchZoom({1.5, {100, -50}}, 1.4), (ViewTransform{1.5, {100, -50}}));
    EXPECT_EQ(CanvasNavigation::pinchZoom({0.3, {100, -50}}, 0.5), (ViewTransform{0.3, {100, -50}}));
}

}  // namespace
