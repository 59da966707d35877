#include "Petal/Runtime/FlowerPetalShape.h"
#include "Petal/Runtime/PetalLeafShape.h"
#include "Petal/Runtime/PetalLeafShapeFrame.h"

#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace vantrel;
using Kind = PetalOutlinePath::Element::Kind;

namespace {

const QRectF square(0, 0, 200, 200);

PetalLeafShape leaf(PetalShapeFamily family, double tipRoundness = 0.55)
{
    return {family, -30, 30, 0.24, 0.78, 0, tipRoundness};
}

// One expected element: its kind and the points that matter, to 0.01.
struct Step {
    Kind kind;
    QPointF to;
    std::vector<QPointF> controls = {};  // those given are checked
};

void expectNear(QPointF actual, QPointF expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.005) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 0.005) << what;
}

// Checks the first steps of an outline (all of them when `whole`).
void expectOutline(const PetalOutlinePath& outline, const std::vector<Step>& steps, bool whole = false)
{
    const auto& elements = outline.elements();
    if (whole) {
        ASSERT_EQ(elements.size(), steps.size());
    }
    ASSERT_GE(elements.size(), steps.size());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "element " << i);
        const auto& e = elements[i];
        ASSERT_EQ(e.kind, steps[i].kind);
        if (e.kind == Kind::close) continue;
        expectNear(e.to, steps[i].to, "end point");
        const std::vector<QPointF>& c = steps[i].controls;
        if (c.size() > 0) expectNear(e.control1, c[0], "control 1");
        if (c.size() > 1) expectNear(e.control2, c[1], "control 2");
    }
}

// Every outline ends with the inner arc back to its first point and a close.
void expectClosedByInnerArc(const PetalOutlinePath& outline, double innerRadius, QPointF center = {100, 100})
{
    const auto& e = outline.elements();
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.back().kind, Kind::close);
    const auto& arc = e[e.size() - 2];
    ASSERT_EQ(arc.kind, Kind::arc);
    EXPECT_NEAR(arc.radius, innerRadius, 1e-9);
    expectNear(arc.control1, center, "arc centre");
    expectNear(arc.to, e.front().to, "arc end");
}

}  // namespace

TEST(PetalLeafShape, WedgeOutline)
{
    const PetalOutlinePath outline = leaf(PetalShapeFamily::wedge).outline(square);
    expectOutline(outline,
                  {{Kind::move, {88.00, 79.22}},
                   {Kind::line, {62.00, 34.18}},
                   {Kind::quad, {80.66, 5.07}, {{86.18, 29.14}}},
                   {Kind::quad, {100.00, -0.92}, {{94.42, 15.28}}},
                   {Kind::quad, {119.34, 5.07}, {{105.58, 15.28}}},
                   {Kind::quad, {138.00, 34.18}, {{113.82, 29.14}}},
                   {Kind::line, {112.00, 79.22}},
                   {Kind::arc, {88.00, 79.22}},
                   {Kind::close, {}}},
                  true);
    const auto& arc = outline.elements()[7];
    EXPECT_NEAR(arc.radius, 24, 1e-9);
    EXPECT_NEAR(arc.fromAngle, -60 * M_PI / 180, 1e-12);
    EXPECT_NEAR(arc.toAngle, -120 * M_PI / 180, 1e-12);
    // The wedge family is the plain fan wedge.
    EXPECT_EQ(outline.painterPath(), (FlowerPetalShape{-30, 30, 0.24, 0.78, 0, 0.55}.path(square)));
}

TEST(PetalLeafShape, OrganicLeafOutlines)
{
    expectOutline(leaf(PetalShapeFamily::pointedLeaf).outline(square),
                  {{Kind::move, {94.76, 76.58}}, {Kind::quad, {79.09, 49.13}, {{95.61, 57.89}}}});
    const PetalOutlinePath roundedTip = leaf(PetalShapeFamily::pointedLeaf).outline(square);
    const auto& rounded = roundedTip.elements();
    ASSERT_EQ(rounded.size(), 9u);
    expectNear(rounded[3].to, {100.00, 11.86}, "tip");

    // A tip roundness of 0.2 or less reaches the tip in one bow.
    const PetalOutlinePath pointed = leaf(PetalShapeFamily::pointedLeaf, 0.1).outline(square);
    expectOutline(pointed, {{Kind::move, {94.76, 76.58}},
                            {Kind::quad, {79.09, 49.13}, {{95.61, 57.89}}},
                            {Kind::quad, {100.00, 11.86}, {{98.27, 35.39}}}});
    EXPECT_EQ(pointed.elements().size(), 7u);
    EXPECT_EQ(leaf(PetalShapeFamily::pointedLeaf, 0.2).outline(square).elements().size(), 7u);
    EXPECT_EQ(leaf(PetalShapeFamily::pointedLeaf, 0.21).outline(square).elements().size(), 9u);
    expectClosedByInnerArc(pointed, 24);
}

TEST(PetalLeafShape, OvalHeartTulipAndOrchidOutlines)
{
    expectOutline(leaf(PetalShapeFamily::oval).outline(square),
                  {{Kind::move, {93.40, 76.92}},
                   {Kind::cubic, {100.00, 3.76}, {{110.41, 41.47}, {106.35, 39.13}}},
                   {Kind::cubic, {106.60, 76.92}, {{93.65, 39.13}, {89.59, 41.47}}}});
    expectOutline(leaf(PetalShapeFamily::heart).outline(square),
                  {{Kind::move, {95.26, 76.47}},
                   {Kind::quad, {70.46, 34.34}, {{118.02, 34.71}}},
                   {Kind::quad, {91.76, 6.56}},
                   {Kind::quad, {100.00, 17.46}, {{91.76, 6.56}}},
                   {Kind::quad, {108.24, 6.56}, {{100.00, 17.46}}}});
    expectOutline(leaf(PetalShapeFamily::tulip).outline(square),
                  {{Kind::move, {95.32, 76.46}},
                   {Kind::cubic, {91.15, 6.18}, {{79.87, 62.93}, {103.35, 32.44}}},
                   {Kind::line, {108.85, 6.18}}});
    expectOutline(leaf(PetalShapeFamily::orchid).outline(square),
                  {{Kind::move, {95.38, 76.45}},
                   {Kind::quad, {79.10, 57.90}, {{77.92, 75.36}}},
                   {Kind::quad, {85.29, 39.77}, {{115.51, 60.20}}}});
    const PetalOutlinePath orchidOutline = leaf(PetalShapeFamily::orchid).outline(square);
    const auto& orchid = orchidOutline.elements();
    expectNear(orchid[4].to, {100.00, 8.20}, "orchid tip");

    for (PetalShapeFamily family : PetalShapeFamilies::allCases()) {
        SCOPED_TRACE(PetalShapeFamilies::rawValue(family));
        const PetalOutlinePath outline = leaf(family).outline(square);
        EXPECT_EQ(outline.elements().front().kind, Kind::move);
        expectClosedByInnerArc(outline, 24);
    }
}

TEST(PetalLeafShape, AliasFamiliesDrawTheirOriginals)
{
    struct Alias {
        PetalShapeFamily alias, original;
    };
    for (const Alias& a : std::vector<Alias>{{PetalShapeFamily::daisy, PetalShapeFamily::oval},
                                             {PetalShapeFamily::rose, PetalShapeFamily::heart},
                                             {PetalShapeFamily::maple, PetalShapeFamily::orchid}}) {
        EXPECT_EQ(leaf(a.alias).path(square), leaf(a.original).path(square));
    }
}

TEST(PetalLeafShape, EdgeCasesOfTheFrame)
{
    // A non-square rectangle uses its smaller side about its centre.
    const QRectF wide(0, 0, 300, 200);
    const PetalOutlinePath wideOutline = leaf(PetalShapeFamily::wedge).outline(wide);
    const auto& e = wideOutline.elements();
    expectNear(e.front().to, {138.00, 79.22}, "first base point");
    expectNear(e[6].to, {162.00, 79.22}, "last base point");

    // An inner ratio of 0 collapses the base points and the arc into the
    // centre.
    PetalLeafShape collapsed = leaf(PetalShapeFamily::oval);
    collapsed.innerRatio = 0;
    const PetalOutlinePath c = collapsed.outline(square);
    expectNear(c.elements().front().to, {100, 100}, "base");
    expectClosedByInnerArc(c, 0);
    EXPECT_FALSE(c.painterPath().isEmpty());

    // A sector of no width: every point at a multiple of the span lies on
    // the centre line and the bows stay finite.
    for (PetalShapeFamily family : PetalShapeFamilies::allCases()) {
        PetalLeafShape sliver = leaf(family);
        sliver.startDegrees = sliver.endDegrees = 90;
        const QPainterPath path = sliver.path(square);
        const QRectF bounds = path.boundingRect();
        EXPECT_TRUE(std::isfinite(bounds.width()) && std::isfinite(bounds.height()));
    }
    const PetalOutlinePath wedgeOutline = PetalLeafShape{PetalShapeFamily::wedge, 90, 90, 0.24, 0.78, 0, 0.55}.outline(square);
    const auto& wedgeSliver = wedgeOutline.elements();
    EXPECT_NEAR(wedgeSliver[2].to.y(), 100 - 0.96 * 100 * (0.9 + 0.14 * 0.78) * std::sin(0.08 + 0.22 * 0.55), 1e-9)
        << "the wedge keeps its crown";

    // The bow control point of a zero-length segment is finite.
    const QPointF p = PetalLeafShapeFrame::bowControlPoint({5, 5}, {5, 5}, 30);
    EXPECT_TRUE(std::isfinite(p.x()) && std::isfinite(p.y()));
}

TEST(PetalLeafShape, BowControlPoints)
{
    struct BowCase {
        QPointF p, q;
        double k;
        QPointF control;
    };
    // Positive offsets move along (-dy, dx): to the left of the direction
    // of travel on a y-down screen.
    for (const BowCase& c : std::vector<BowCase>{{{0, 0}, {10, 0}, 5, {5, 5}},
                                                 {{0, 0}, {0, 10}, 5, {-5, 5}},
                                                 {{0, 0}, {10, 0}, -5, {5, -5}},
                                                 {{2, 2}, {2, 2}, 0, {2, 2}}}) {
        expectNear(PetalLeafShapeFrame::bowControlPoint(c.p, c.q, c.k), c.control, "bow");
    }
}

TEST(PetalLeafShape, TheInnerArcRunsBackTheShortWay)
{
    // Filled, the wedge covers a point between its base and crown and none
    // near the centre inside the inner circle.
    const QPainterPath path = leaf(PetalShapeFamily::wedge).path(square);
    EXPECT_TRUE(path.contains(QPointF(100, 50)));
    EXPECT_FALSE(path.contains(QPointF(100, 90)));
    EXPECT_FALSE(path.contains(QPointF(100, 130)));
    EXPECT_EQ(path.fillRule(), Qt::WindingFill);
}
