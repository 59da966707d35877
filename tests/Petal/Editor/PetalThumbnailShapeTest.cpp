#include "Petal/Editor/PetalThumbnailShape.h"

#include <QPainterPath>
#include <QTransform>

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;

namespace {

using Kind = PetalOutlinePath::Element::Kind;

PetalOutlinePath outline(PetalShapeFamily family, QRectF rect) { return PetalThumbnailShape{family}.outline(rect); }

// The tile's frame of the worked example: 100 × 58, so the leaf stands in
// x 9.28...90.72, y 9.28...48.72 with cx 50, H 39.44 and w 30.9472.
const QRectF example(0, 0, 100, 58);

TEST(PetalThumbnailShapeTest, OutlinesStartAtTheTopCentreAndEndTheirFirstCurveWhereDrawn)
{
    struct Case {
        PetalShapeFamily family;
        QPointF firstEnd;
        QPointF firstControl1;
        std::size_t elements;  // move, curves (and the flat base's line), close
    };
    const double cx = 50, top = 9.28, H = 39.44, w = 30.9472, midY = 29;
    const Case cases[] = {
        {PetalShapeFamily::wedge, {cx - w, top + 0.55 * H}, {cx - 0.25 * w, top + 0.2 * H}, 6},
        {PetalShapeFamily::pointedLeaf, {cx - 0.7 * w, midY}, {cx - 0.18 * w, top + 0.2 * H}, 6},
        {PetalShapeFamily::blade, {cx - 0.7 * w, midY}, {cx - 0.18 * w, top + 0.2 * H}, 6},
        {PetalShapeFamily::oval, {cx - w, midY}, {cx - 0.32 * w, top + 0.14 * H}, 6},
        {PetalShapeFamily::lotus, {cx - w, midY}, {cx - 0.32 * w, top + 0.14 * H}, 6},
        {PetalShapeFamily::daisy, {cx - w, midY}, {cx - 0.32 * w, top + 0.14 * H}, 6},
        {PetalShapeFamily::heart, {cx - 0.82 * w, top + 0.48 * H}, {cx - 0.05 * w, top + 0.1 * H}, 6},
        {PetalShapeFamily::rose, {cx - 0.82 * w, top + 0.48 * H}, {cx - 0.05 * w, top + 0.1 * H}, 6},
        {PetalShapeFamily::tulip, {cx - w, top + 0.38 * H}, {cx - 0.35 * w, top + 0.1 * H}, 7},
        {PetalShapeFamily::orchid, {cx - w, top + 0.38 * H}, {cx - 0.35 * w, top + 0.1 * H}, 7},
        {PetalShapeFamily::maple, {cx - w, top + 0.38 * H}, {cx - 0.35 * w, top + 0.1 * H}, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(PetalShapeFamilies::rawValue(c.family)));
        const PetalOutlinePath path = outline(c.family, example);
        const auto& e = path.elements();
        ASSERT_EQ(e.size(), c.elements);
        EXPECT_EQ(e.front().kind, Kind::move);
        EXPECT_DOUBLE_EQ(e.front().to.x(), 50);
        EXPECT_DOUBLE_EQ(e.front().to.y(), 9.28);
        ASSERT_EQ(e[1].kind, Kind::cubic);
        EXPECT_NEAR(e[1].to.x(), c.firstEnd.x(), 1e-9);
        EXPECT_NEAR(e[1].to.y(), c.firstEnd.y(), 1e-9);
        EXPECT_NEAR(e[1].control1.x(), c.firstControl1.x(), 1e-9);
        EXPECT_NEAR(e[1].control1.y(), c.firstControl1.y(), 1e-9);
        // Back at the top centre, then closed.
        EXPECT_EQ(e[e.size() - 2].kind, Kind::cubic);
        EXPECT_DOUBLE_EQ(e[e.size() - 2].to.x(), 50);
        EXPECT_DOUBLE_EQ(e[e.size() - 2].to.y(), 9.28);
        EXPECT_EQ(e.back().kind, Kind::close);
    }
    // The worked example, in the figures given for it.
    const PetalOutlinePath wedgePath = outline(PetalShapeFamily::wedge, example);
    const auto& wedge = wedgePath.elements();
    EXPECT_NEAR(wedge[1].to.x(), 19.0528, 1e-9);
    EXPECT_NEAR(wedge[1].to.y(), 30.972, 1e-9);
    // Up the right side: the third curve as drawn, controls in their order.
    const auto near = [](QPointF a, QPointF b) { return std::abs(a.x() - b.x()) < 1e-9 && std::abs(a.y() - b.y()) < 1e-9; };
    const double bottom = 48.72;
    EXPECT_TRUE(near(wedge[3].control1, {cx + 0.25 * w, bottom - 0.03 * H}));
    EXPECT_TRUE(near(wedge[3].control2, {cx + 0.75 * w, top + 0.68 * H}));
    EXPECT_TRUE(near(wedge[3].to, {cx + w, top + 0.55 * H}));
    EXPECT_TRUE(near(wedge[4].control1, {cx + 1.15 * w, top + 0.28 * H}));
    EXPECT_TRUE(near(wedge[4].control2, {cx + 0.25 * w, top + 0.2 * H}));
    // Only the crown has a flat base, straight across the bottom.
    const PetalOutlinePath crownPath = outline(PetalShapeFamily::tulip, example);
    const auto& crown = crownPath.elements();
    ASSERT_EQ(crown[3].kind, Kind::line);
    EXPECT_NEAR(crown[2].to.x(), cx - 0.55 * w, 1e-9);
    EXPECT_NEAR(crown[3].to.x(), cx + 0.55 * w, 1e-9);
    EXPECT_DOUBLE_EQ(crown[3].to.y(), 48.72);
}

TEST(PetalThumbnailShapeTest, TheRightHalfIsTheLeftHalfMirrored)
{
    // Whatever the rectangle: in a wide tile, a tall one and one off the origin.
    for (const QRectF rect : {example, QRectF(0, 0, 184, 58), QRectF(12.5, -7, 40, 90)}) {
        for (PetalShapeFamily family : PetalShapeFamilies::allCases()) {
            SCOPED_TRACE(std::string(PetalShapeFamilies::rawValue(family)));
            const QPainterPath path = PetalThumbnailShape{family}.path(rect);
            const double cx = rect.center().x();
            const QPainterPath mirrored = QTransform().translate(2 * cx, 0).scale(-1, 1).map(path);
            EXPECT_NEAR(mirrored.boundingRect().left(), path.boundingRect().left(), 1e-9);
            EXPECT_NEAR(mirrored.boundingRect().right(), path.boundingRect().right(), 1e-9);
            int inside = 0;
            for (double x = rect.left(); x <= rect.right(); x += rect.width() / 37) {
                for (double y = rect.top(); y <= rect.bottom(); y += rect.height() / 23) {
                    EXPECT_EQ(path.contains({x, y}), mirrored.contains({x, y})) << x << ", " << y;
                    inside += path.contains({x, y});
                }
            }
            EXPECT_GT(inside, 20);  // a leaf, not a sliver
            // Upright: the leaf spans the inset frame from top to bottom.
            const double m = 0.16 * std::min(rect.width(), rect.height());
            EXPECT_NEAR(path.boundingRect().top(), rect.top() + m, 1e-9);
            EXPECT_NEAR(path.boundingRect().bottom(), rect.bottom() - m, 1e-6);
        }
    }
}

TEST(PetalThumbnailShapeTest, FamiliesShareTheirDrawings)
{
    const auto same = [](PetalShapeFamily a, PetalShapeFamily b) {
        return PetalThumbnailShape{a}.path(example) == PetalThumbnailShape{b}.path(example);
    };
    EXPECT_TRUE(same(PetalShapeFamily::oval, PetalShapeFamily::lotus));
    EXPECT_TRUE(same(PetalShapeFamily::oval, PetalShapeFamily::daisy));
    EXPECT_TRUE(same(PetalShapeFamily::pointedLeaf, PetalShapeFamily::blade));
    EXPECT_TRUE(same(PetalShapeFamily::tulip, PetalShapeFamily::orchid));
    EXPECT_TRUE(same(PetalShapeFamily::tulip, PetalShapeFamily::maple));
    EXPECT_TRUE(same(PetalShapeFamily::heart, PetalShapeFamily::rose));
    // The five drawings differ from each other.
    const PetalShapeFamily drawings[] = {PetalShapeFamily::wedge, PetalShapeFamily::pointedLeaf, PetalShapeFamily::oval,
                                         PetalShapeFamily::heart, PetalShapeFamily::tulip};
    for (PetalShapeFamily a : drawings)
        for (PetalShapeFamily b : drawings)
            if (a != b) {
                EXPECT_FALSE(same(a, b)) << PetalShapeFamilies::rawValue(a) << PetalShapeFamilies::rawValue(b);
            }
}

TEST(PetalThumbnailShapeTest, ARectangleWithoutWidthOrHeightGivesNoArea)
{
    for (const QRectF rect : {QRectF(10, 5, 0, 58), QRectF(10, 5, 100, 0), QRectF()}) {
        for (PetalShapeFamily family : PetalShapeFamilies::allCases()) {
            SCOPED_TRACE(std::string(PetalShapeFamilies::rawValue(family)));
            const PetalOutlinePath path = PetalThumbnailShape{family}.outline(rect);
            for (const PetalOutlinePath::Element& e : path.elements()) {
                if (e.kind == Kind::close) continue;
                // Every point on the one line the rectangle is.
                if (rect.width() == 0) {
                    EXPECT_DOUBLE_EQ(e.to.x(), rect.center().x());
                    if (e.kind == Kind::cubic) {
                        EXPECT_DOUBLE_EQ(e.control1.x(), rect.center().x());
                    }
                } else {
                    EXPECT_DOUBLE_EQ(e.to.y(), rect.top());
                    if (e.kind == Kind::cubic) {
                        EXPECT_DOUBLE_EQ(e.control2.y(), rect.top());
                    }
                }
            }
            const QRectF bounds = path.painterPath().boundingRect();
            EXPECT_EQ(bounds.width() * bounds.height(), 0);
        }
    }
}

}  // namespace
