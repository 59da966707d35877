// The marks of one screen: what the pen records, what the eraser removes,
// and the curve a stroke is drawn as.
#include "Petal/Runtime/AnnotationCanvas.h"
#include "Petal/Runtime/AnnotationStrokePath.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

const QColor red(255, 64, 51);

// A finished stroke of `width` through the points.
void drawStroke(AnnotationCanvas& canvas, const std::vector<QPointF>& points, double width)
{
    canvas.setLineWidth(width);
    canvas.press(points.front());
    for (std::size_t i = 1; i < points.size(); ++i) canvas.drag(points[i]);
    canvas.release();
}

}  // namespace

TEST(AnnotationCanvas, ThePenRecordsADragAndDropsPointsTooCloseTogether)
{
    AnnotationCanvas canvas(red, 4);
    canvas.press({10, 10});
    EXPECT_FALSE(canvas.drag({11, 10})) << "1 point away: dropped, and nothing to redraw";
    EXPECT_FALSE(canvas.drag({10.5, 10}));
    EXPECT_TRUE(canvas.drag({11.25, 10}));  // exactly 1.25 away: kept
    EXPECT_TRUE(canvas.drag({11.25, 12}));
    EXPECT_FALSE(canvas.drag({12, 12.9}));  // 1.2 from the last kept point
    EXPECT_EQ(canvas.activePoints(), (std::vector<QPointF>{{10, 10}, {11.25, 10}, {11.25, 12}}));
    canvas.release();
    ASSERT_EQ(canvas.strokes().size(), 1u);
    EXPECT_EQ(canvas.strokes()[0].points.size(), 3u);
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationCanvas, AClickWithoutMovingLeavesNoMark)
{
    AnnotationCanvas canvas(red, 4);
    canvas.press({50, 50});
    canvas.drag({50.5, 50.5});
    canvas.release();
    EXPECT_TRUE(canvas.strokes().empty());
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationCanvas, AStrokeKeepsTheColourAndWidthItWasDrawnWith)
{
    AnnotationCanvas canvas(red, 4);
    drawStroke(canvas, {{0, 0}, {20, 0}}, 4);
    canvas.setColor(Qt::blue);
    drawStroke(canvas, {{0, 40}, {20, 40}}, 9);
    ASSERT_EQ(canvas.strokes().size(), 2u);
    EXPECT_EQ(canvas.strokes()[0].color, red);
    EXPECT_EQ(canvas.strokes()[0].lineWidth, 4);
    EXPECT_EQ(canvas.strokes()[1].color, QColor(Qt::blue));
    EXPECT_EQ(canvas.strokes()[1].lineWidth, 9);
}

TEST(AnnotationCanvas, WidthsStayWithinTheSlidersRange)
{
    EXPECT_EQ(AnnotationCanvas(red, 0.5).lineWidth(), 1) << "a configured width below 1 is 1";
    EXPECT_EQ(AnnotationCanvas(red, 40).lineWidth(), 40) << "the configured width is taken as it is";
    AnnotationCanvas canvas(red, 4);
    const struct {
        double asked;
        double kept;
    } cases[] = {{0, 1}, {-3, 1}, {1, 1}, {7.5, 7.5}, {16, 16}, {99, 16}};
    for (const auto& c : cases) {
        canvas.setLineWidth(c.asked);
        EXPECT_EQ(canvas.lineWidth(), c.kept) << c.asked;
    }
}

TEST(AnnotationCanvas, TheEraserReachesTwiceTheWidthAndAtLeastTwelvePoints)
{
    const struct {
        double currentWidth;
        double strokeWidth;
        double reach;
    } cases[] = {{4, 4, 12}, {1, 1, 12}, {6, 4, 12}, {10, 4, 20}, {16, 4, 32}, {4, 16, 32}, {1, 16, 32}, {10, 12, 24}};
    for (const auto& c : cases) {
        AnnotationCanvas canvas(red, c.strokeWidth);
        drawStroke(canvas, {{100, 100}, {200, 100}}, c.strokeWidth);
        canvas.setLineWidth(c.currentWidth);
        EXPECT_EQ(canvas.eraserReach(canvas.strokes()[0]), c.reach);
        canvas.setMode(AnnotationCanvas::Mode::eraser);
        // Measured from the stroke's recorded points, not its line.
        canvas.press({150, 100 + c.reach});
        EXPECT_EQ(canvas.strokes().size(), 1u) << "the middle of the line is no recorded point";
        canvas.press({100, 100 + c.reach + 0.01});
        EXPECT_EQ(canvas.strokes().size(), 1u) << "just out of reach: current " << c.currentWidth;
        canvas.drag({100, 100 + c.reach});
        EXPECT_TRUE(canvas.strokes().empty()) << "within reach: current " << c.currentWidth;
    }
}

TEST(AnnotationCanvas, TheEraserRemovesEveryStrokeItTouchesAndKeepsTheOrderOfTheRest)
{
    AnnotationCanvas canvas(red, 4);
    drawStroke(canvas, {{0, 0}, {50, 0}}, 4);     // a
    drawStroke(canvas, {{0, 100}, {50, 100}}, 4); // b: under the eraser
    drawStroke(canvas, {{0, 200}, {50, 200}}, 4); // c
    drawStroke(canvas, {{0, 104}, {50, 96}}, 4);  // d: on top of b
    drawStroke(canvas, {{0, 300}, {50, 300}}, 4); // e
    canvas.setMode(AnnotationCanvas::Mode::eraser);
    EXPECT_TRUE(canvas.press({2, 101}));
    ASSERT_EQ(canvas.strokes().size(), 3u);
    EXPECT_EQ(canvas.strokes()[0].points.front(), QPointF(0, 0));
    EXPECT_EQ(canvas.strokes()[1].points.front(), QPointF(0, 200));
    EXPECT_EQ(canvas.strokes()[2].points.front(), QPointF(0, 300));
    EXPECT_FALSE(canvas.press({500, 500})) << "erasing nothing changes nothing";
    EXPECT_FALSE(canvas.release()) << "the eraser leaves no stroke";
    EXPECT_EQ(canvas.strokes().size(), 3u);
}

TEST(AnnotationCanvas, ChangingTheToolDropsAStrokeInProgressAndClearRemovesAll)
{
    AnnotationCanvas canvas(red, 4);
    drawStroke(canvas, {{0, 0}, {50, 0}}, 4);
    canvas.press({0, 50});
    canvas.drag({40, 50});
    canvas.setMode(AnnotationCanvas::Mode::eraser);
    EXPECT_TRUE(canvas.activePoints().empty());
    canvas.setMode(AnnotationCanvas::Mode::pen);
    canvas.release();
    EXPECT_EQ(canvas.strokes().size(), 1u);
    canvas.press({0, 80});
    canvas.clear();
    EXPECT_TRUE(canvas.strokes().empty());
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationStrokePath, TwoPointsAreAStraightLineMoreASmoothCurveThroughThemAll)
{
    EXPECT_TRUE(AnnotationStrokePath::path({}).isEmpty());

    const QPainterPath line = AnnotationStrokePath::path({{0, 0}, {30, 40}});
    ASSERT_EQ(line.elementCount(), 2);
    EXPECT_TRUE(line.elementAt(1).isLineTo());
    EXPECT_EQ(QPointF(line.elementAt(1)), QPointF(30, 40));

    // One cubic segment per neighbour pair; control points p1 + (p2 - p0) / 6
    // and p2 - (p3 - p1) / 6, the end points repeated at the ends.
    const std::vector<QPointF> points{{0, 0}, {60, 0}, {60, 60}, {120, 60}};
    const QPainterPath curve = AnnotationStrokePath::path(points);
    ASSERT_EQ(curve.elementCount(), 1 + 3 * 3);
    const QPointF expected[] = {
        {0, 0},                                              // move
        QPointF(0, 0) + (QPointF(60, 0) - QPointF(0, 0)) / 6, QPointF(60, 0) - (QPointF(60, 60) - QPointF(0, 0)) / 6,
        {60, 0},                                             // segment 0
        QPointF(60, 0) + (QPointF(60, 60) - QPointF(0, 0)) / 6, QPointF(60, 60) - (QPointF(120, 60) - QPointF(60, 0)) / 6,
        {60, 60},                                            // segment 1
        QPointF(60, 60) + (QPointF(120, 60) - QPointF(60, 0)) / 6,
        QPointF(120, 60) - (QPointF(120, 60) - QPointF(60, 60)) / 6,
        {120, 60},                                           // segment 2
    };
    for (int i = 0; i < curve.elementCount(); ++i)
        EXPECT_EQ(QPointF(curve.elementAt(i)), expected[i]) << "element " << i;
    // The curve passes through every recorded point.
    for (const QPointF& p : points) {
        bool passes = false;
        for (int i = 0; i < curve.elementCount(); i += 3) passes |= QPointF(curve.elementAt(i)) == p;
        EXPECT_TRUE(passes);
    }
}
