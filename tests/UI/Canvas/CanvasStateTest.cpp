#include "UI/Canvas/CanvasState.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace vantrel;

namespace {

constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

TEST(CanvasStateTest, StartsAtTheInitialValues)
{
    CanvasState state;
    EXPECT_EQ(state.zoom(), 1.0);
    EXPECT_EQ(state.pan(), QPointF(0, 0));
    EXPECT_FALSE(state.showGrid());
    EXPECT_FALSE(state.snapToGrid());
    EXPECT_FALSE(state.isPanningWithSpacebar());
    EXPECT_FALSE(state.selectedNodeID());
    EXPECT_TRUE(state.selectedNodeIDs().empty());
    EXPECT_FALSE(state.selectedConnectionID());
    EXPECT_FALSE(state.isConnecting());
    EXPECT_FALSE(state.connectionDragFromNodeID());
    EXPECT_EQ(state.connectionDragLocation(), QPointF(0, 0));
    EXPECT_FALSE(state.connectionToDisconnectID());
    EXPECT_FALSE(state.highlightedConnectionTargetNodeID());
    EXPECT_FALSE(state.lastContextMenuLocation());
    EXPECT_FALSE(state.mouseLocationInView());
}

TEST(CanvasStateTest, SetZoomClampsAndMapsNonFiniteToOne)
{
    const struct {
        double in;
        double out;
    } cases[] = {{0.1, 0.3}, {2.0, 1.5}, {0.3, 0.3}, {1.5, 1.5}, {0.75, 0.75}, {-4, 0.3},
                 {nan, 1.0}, {inf, 1.0}, {-inf, 1.0}};
    for (const auto& c : cases) {
        CanvasState state;
        state.setZoom(c.in);
        EXPECT_EQ(state.zoom(), c.out) << "zoom " << c.in;
    }
}

TEST(CanvasStateTest, SetPanClampsEachAxisAndMapsNonFiniteToZero)
{
    const struct {
        QPointF in;
        QPointF out;
    } cases[] = {
        {{2'000'000, -3'000'000}, {1'000'000, -1'000'000}},
        {{nan, 5}, {0, 5}},
        {{inf, -inf}, {0, 0}},
        {{1'000'000, -1'000'000}, {1'000'000, -1'000'000}},
        {{-12.5, 40}, {-12.5, 40}},
    };
    for (const auto& c : cases) {
        CanvasState state;
        state.setPan(c.in);
        EXPECT_EQ(state.pan(), c.out) << c.in.x() << ", " << c.in.y();
    }
}

TEST(CanvasStateTest, TransformsMapBetweenModelAndView)
{
    const struct {
        double zoom;
        QPointF pan;
        QPointF model;
        QPointF view;
    } cases[] = {
        {1.0, {0, 0}, {37, -12}, {37, -12}},
        {0.5, {100, 40}, {200, 60}, {200, 70}},
        {1.5, {-30, 10}, {-20, 4}, {-60, 16}},
    };
    for (const auto& c : cases) {
        CanvasState state;
        state.setZoom(c.zoom);
        state.setPan(c.pan);
        EXPECT_EQ(state.applyTransform(c.model), c.view);
        EXPECT_EQ(state.inverseTransform(c.view), c.model);
    }
}

TEST(CanvasStateTest, EveryAssignmentNotifiesOnceEvenWithTheSameValue)
{
    CanvasState state;
    QSignalSpy spy(&state, &CanvasState::changed);
    state.setZoom(1.0);
    state.setPan(QPointF(0, 0));
    state.setShowGrid(false);
    state.setSelectedNodeID(std::nullopt);
    state.setMouseLocationInView(QPointF(3, 4));
    state.setMouseLocationInView(QPointF(3, 4));
    EXPECT_EQ(spy.count(), 6);
}

}  // namespace
