// The marks of one screen: what the pen, the box and the text tool record,
// what the eraser removes, and the curve a stroke is drawn as.
#include "Petal/Runtime/AnnotationCanvas.h"
#include "Petal/Runtime/AnnotationStrokePath.h"

#include <QFontMetricsF>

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

// The `index`th mark, a stroke.
const AnnotationCanvas::Stroke& stroke(const AnnotationCanvas& canvas, std::size_t index)
{
    return std::get<AnnotationCanvas::Stroke>(canvas.marks().at(index));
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
    ASSERT_EQ(canvas.marks().size(), 1u);
    EXPECT_EQ(stroke(canvas, 0).points.size(), 3u);
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationCanvas, AClickWithoutMovingLeavesNoMark)
{
    AnnotationCanvas canvas(red, 4);
    canvas.press({50, 50});
    canvas.drag({50.5, 50.5});
    canvas.release();
    EXPECT_TRUE(canvas.marks().empty());
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationCanvas, AStrokeKeepsTheColourAndWidthItWasDrawnWith)
{
    AnnotationCanvas canvas(red, 4);
    drawStroke(canvas, {{0, 0}, {20, 0}}, 4);
    canvas.setColor(Qt::blue);
    drawStroke(canvas, {{0, 40}, {20, 40}}, 9);
    ASSERT_EQ(canvas.marks().size(), 2u);
    EXPECT_EQ(stroke(canvas, 0).color, red);
    EXPECT_EQ(stroke(canvas, 0).lineWidth, 4);
    EXPECT_EQ(stroke(canvas, 1).color, QColor(Qt::blue));
    EXPECT_EQ(stroke(canvas, 1).lineWidth, 9);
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
        EXPECT_EQ(canvas.eraserReach(canvas.marks()[0]), c.reach);
        canvas.setMode(AnnotationCanvas::Mode::eraser);
        // Measured from the stroke's recorded points, not its line.
        canvas.press({150, 100 + c.reach});
        EXPECT_EQ(canvas.marks().size(), 1u) << "the middle of the line is no recorded point";
        canvas.press({100, 100 + c.reach + 0.01});
        EXPECT_EQ(canvas.marks().size(), 1u) << "just out of reach: current " << c.currentWidth;
        canvas.drag({100, 100 + c.reach});
        EXPECT_TRUE(canvas.marks().empty()) << "within reach: current " << c.currentWidth;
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
    ASSERT_EQ(canvas.marks().size(), 3u);
    EXPECT_EQ(stroke(canvas, 0).points.front(), QPointF(0, 0));
    EXPECT_EQ(stroke(canvas, 1).points.front(), QPointF(0, 200));
    EXPECT_EQ(stroke(canvas, 2).points.front(), QPointF(0, 300));
    EXPECT_FALSE(canvas.press({500, 500})) << "erasing nothing changes nothing";
    EXPECT_FALSE(canvas.release()) << "the eraser leaves no stroke";
    EXPECT_EQ(canvas.marks().size(), 3u);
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
    EXPECT_EQ(canvas.marks().size(), 1u);
    canvas.press({0, 80});
    canvas.clear();
    EXPECT_TRUE(canvas.marks().empty());
    EXPECT_TRUE(canvas.activePoints().empty());
}

TEST(AnnotationCanvas, TheBoxToolDrawsARectangleFromThePressToTheRelease)
{
    using Box = AnnotationCanvas::Box;
    AnnotationCanvas canvas(red, 4);
    canvas.setMode(AnnotationCanvas::Mode::box);
    EXPECT_TRUE(canvas.press({300, 200}));
    EXPECT_FALSE(canvas.activeBox()) << "no box before the pointer moves";
    EXPECT_TRUE(canvas.drag({250, 260}));
    EXPECT_TRUE(canvas.drag({100, 120}));  // up and to the left of the press
    ASSERT_TRUE(canvas.activeBox());
    EXPECT_EQ(canvas.activeBox()->rect, QRectF(100, 120, 200, 80));
    EXPECT_TRUE(canvas.release());
    ASSERT_EQ(canvas.marks().size(), 1u);
    EXPECT_EQ(std::get<Box>(canvas.marks()[0]), (Box{QRectF(100, 120, 200, 80), red, 4}));
    EXPECT_FALSE(canvas.activeBox());

    // It keeps the colour and width it was drawn with.
    canvas.setColor(Qt::blue);
    canvas.setLineWidth(9);
    canvas.press({10, 10});
    canvas.drag({20, 30});
    canvas.release();
    EXPECT_EQ(std::get<Box>(canvas.marks()[1]), (Box{QRectF(10, 10, 10, 20), QColor(Qt::blue), 9}));

    // A click, or a press that hardly moved, draws none.
    for (const QPointF to : {QPointF(50, 50), QPointF(51, 50.5)}) {
        canvas.press({50, 50});
        canvas.drag(to);
        canvas.release();
        EXPECT_EQ(canvas.marks().size(), 2u);
    }
    canvas.press({50, 50});
    canvas.drag({51.25, 50});
    canvas.release();
    EXPECT_EQ(canvas.marks().size(), 3u) << "a thin box, dragged as far as a pen stroke's step";
}

TEST(AnnotationCanvas, TheTextToolTypesALineWhereItIsClickedAndKeepsItWhenEnded)
{
    using Text = AnnotationCanvas::Text;
    AnnotationCanvas canvas(red, 4);
    canvas.setMode(AnnotationCanvas::Mode::text);
    EXPECT_FALSE(canvas.type(QStringLiteral("lost"))) << "nothing is typed before a click";
    EXPECT_TRUE(canvas.press({200, 300}));
    ASSERT_TRUE(canvas.isTyping());
    const double lineHeight = QFontMetricsF(AnnotationCanvas::textFont(4)).height();
    EXPECT_EQ(canvas.openText()->origin, QPointF(200, 300 - lineHeight / 2)) << "the click is the caret's middle";

    EXPECT_TRUE(canvas.type(QStringLiteral("Tempo")));
    EXPECT_FALSE(canvas.type(QStringLiteral("\t\r\n\x7f"))) << "control characters type nothing";
    EXPECT_TRUE(canvas.type(QStringLiteral("\t +1 \u00e9\U0001F3B5")));  // what is printable stays
    EXPECT_EQ(canvas.openText()->text, QStringLiteral("Tempo +1 \u00e9\U0001F3B5"));
    EXPECT_TRUE(canvas.deleteBackward());
    EXPECT_EQ(canvas.openText()->text, QStringLiteral("Tempo +1 \u00e9")) << "the emoji goes whole";
    canvas.type(QStringLiteral("e\u0301"));
    canvas.deleteBackward();
    EXPECT_EQ(canvas.openText()->text, QStringLiteral("Tempo +1 \u00e9")) << "a letter with its accent goes whole";

    // The text being typed follows the palette; the finished one keeps what it had.
    canvas.setColor(Qt::blue);
    canvas.setLineWidth(10);
    EXPECT_EQ(canvas.openText()->color, QColor(Qt::blue));
    EXPECT_TRUE(canvas.commitText());
    EXPECT_FALSE(canvas.isTyping());
    ASSERT_EQ(canvas.marks().size(), 1u);
    const Text typed = std::get<Text>(canvas.marks()[0]);
    EXPECT_EQ(typed.text, QStringLiteral("Tempo +1 \u00e9"));
    EXPECT_EQ(typed.color, QColor(Qt::blue));
    EXPECT_EQ(typed.lineWidth, 10);
    EXPECT_GT(AnnotationCanvas::textFont(10).pixelSize(), AnnotationCanvas::textFont(4).pixelSize());
    EXPECT_FALSE(canvas.commitText()) << "nothing is being typed";
    EXPECT_FALSE(canvas.deleteBackward());

    // A click elsewhere keeps the open text and begins another; an empty one leaves nothing.
    canvas.press({10, 10});
    canvas.type(QStringLiteral("A"));
    canvas.press({10, 100});
    EXPECT_EQ(canvas.marks().size(), 2u);
    canvas.press({10, 200});
    EXPECT_EQ(canvas.marks().size(), 2u);
    EXPECT_TRUE(canvas.isTyping());

    // Another tool keeps what was typed; Clear drops it.
    canvas.type(QStringLiteral("B"));
    canvas.setMode(AnnotationCanvas::Mode::pen);
    EXPECT_FALSE(canvas.isTyping());
    EXPECT_EQ(canvas.marks().size(), 3u);
    canvas.setMode(AnnotationCanvas::Mode::text);
    canvas.press({10, 300});
    canvas.type(QStringLiteral("C"));
    canvas.clear();
    EXPECT_FALSE(canvas.isTyping());
    EXPECT_TRUE(canvas.marks().empty());
}

TEST(AnnotationCanvas, TheEraserRemovesBoxesByTheirEdgesAndTextsByTheirLetters)
{
    AnnotationCanvas canvas(red, 4);
    canvas.setMode(AnnotationCanvas::Mode::box);
    canvas.press({100, 100});
    canvas.drag({300, 200});
    canvas.release();
    canvas.setMode(AnnotationCanvas::Mode::text);
    canvas.press({500, 500});
    canvas.type(QStringLiteral("Take two"));
    canvas.commitText();
    const QRectF letters = AnnotationCanvas::textBounds(std::get<AnnotationCanvas::Text>(canvas.marks()[1]));
    ASSERT_GT(letters.width(), 40);
    ASSERT_EQ(canvas.marks().size(), 2u);

    canvas.setMode(AnnotationCanvas::Mode::eraser);
    EXPECT_FALSE(canvas.press({200, 150})) << "inside the box, away from its edges";
    EXPECT_FALSE(canvas.press({200, 200 + 12.01})) << "just out of reach below its bottom edge";
    EXPECT_FALSE(canvas.press({letters.right() + 12.5, letters.center().y()})) << "beside the text";
    EXPECT_EQ(canvas.marks().size(), 2u);
    EXPECT_TRUE(canvas.press(letters.center()));
    ASSERT_EQ(canvas.marks().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<AnnotationCanvas::Box>(canvas.marks()[0]));
    EXPECT_TRUE(canvas.drag({200, 200 + 12}));
    EXPECT_TRUE(canvas.marks().empty());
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
