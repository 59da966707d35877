#include "Petal/Runtime/PetalFlowerGeometry.h"
#include "PetalFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vantrel;
using namespace vantrel::test;

TEST(PetalFlowerGeometry, DrawnDiameterAndClampedValues)
{
    struct Case {
        QSizeF size;
        double layoutDiameter;
        double diameter;
    };
    for (const Case& c : std::vector<Case>{{{400, 300}, 320, 284}, {{600, 600}, 320, 320}, {{100, 500}, 320, 84}}) {
        PetalDefinition petal = petalWithLeaves(4);
        petal.layout.diameter = c.layoutDiameter;
        EXPECT_EQ(PetalFlowerGeometry::of(c.size, petal, PetalFlowerStyle::spotlightGlass()).diameter, c.diameter);
    }

    struct Clamp {
        double magnification, intensity, bend;
        double m, k, b;
    };
    for (const Clamp& c : std::vector<Clamp>{{3, 5, 2, 2, 2, 1}, {0.5, 0, -3, 1, 0.1, -1}, {1.45, 1, 0.3, 1.45, 1, 0.3}}) {
        PetalDefinition petal = petalWithLeaves(4);
        petal.appearance.hoverMagnification = c.magnification;
        petal.appearance.animationIntensity = c.intensity;
        petal.appearance.tipRoundness = 3;  // unclamped
        PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
        style.leafBend = c.bend;
        const PetalFlowerGeometry g = PetalFlowerGeometry::of({400, 400}, petal, style);
        EXPECT_EQ(g.hoverMagnification, c.m);
        EXPECT_EQ(g.intensity, c.k);
        EXPECT_EQ(g.bend, c.b);
        EXPECT_EQ(g.tipRoundness, 3);
    }

    // Intensity 0 gives a highlight spring of 3 s; 5 gives 0.15 s.
    PetalDefinition slow = petalWithLeaves(4);
    slow.appearance.animationIntensity = 0;
    const PetalFlowerGeometry g = PetalFlowerGeometry::of({400, 400}, slow, PetalFlowerStyle::spotlightGlass());
    EXPECT_NEAR(g.highlightSpring().first, 3, 1e-12);
    slow.appearance.animationIntensity = 5;
    const PetalFlowerGeometry fast = PetalFlowerGeometry::of({400, 400}, slow, PetalFlowerStyle::spotlightGlass());
    EXPECT_NEAR(fast.highlightSpring().first, 0.15, 1e-12);
    EXPECT_EQ(fast.highlightSpring().second, 0.72);
}

TEST(PetalFlowerGeometry, FamiliesAndInnerRatios)
{
    struct Case {
        PetalShapeFamily style;
        PetalShapeFamily drawn;
        double innerRatio;
    };
    for (const Case& c : std::vector<Case>{{PetalShapeFamily::wedge, PetalShapeFamily::wedge, 0.24},
                                           {PetalShapeFamily::rose, PetalShapeFamily::heart, 0.2},
                                           {PetalShapeFamily::heart, PetalShapeFamily::heart, 0.2},
                                           {PetalShapeFamily::lotus, PetalShapeFamily::lotus, 0.2},
                                           {PetalShapeFamily::maple, PetalShapeFamily::orchid, 0.24},
                                           {PetalShapeFamily::daisy, PetalShapeFamily::oval, 0.24},
                                           {PetalShapeFamily::blade, PetalShapeFamily::blade, 0.24}}) {
        SCOPED_TRACE(PetalShapeFamilies::rawValue(c.style));
        PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
        style.shapeFamily = c.style;
        const PetalFlowerGeometry g = PetalFlowerGeometry::of({400, 400}, petalWithLeaves(4), style);
        EXPECT_EQ(g.family, c.drawn);
        EXPECT_EQ(g.leafShape(g.placements[0]).innerRatio, c.innerRatio);
        EXPECT_EQ(g.leafShape(g.placements[0]).roundness, style.petalRoundness);
    }

    // Split bubbles: inner / outer radius held to 0.16...0.62.
    const PetalFlowerGeometry g = PetalFlowerGeometry::of({400, 400}, petalWithLeaves(4), PetalFlowerStyle::spotlightGlass());
    EXPECT_NEAR(g.bubbleShape({0, 0, 0, 204, -39, 17, 120, 255.24}).innerRatio, 120 / 255.24, 1e-12);
    EXPECT_EQ(g.bubbleShape({0, 0, 0, 100, 0, 10, 10, 100}).innerRatio, 0.16);
    EXPECT_EQ(g.bubbleShape({0, 0, 0, 100, 0, 10, 90, 100}).innerRatio, 0.62);
}

TEST(PetalFlowerGeometry, LeafScalesOpacitiesAndLabelPositions)
{
    const PetalFlowerGeometry g = PetalFlowerGeometry::of({400, 400}, petalWithLeaves(6), PetalFlowerStyle::spotlightGlass());
    const PetalLeafPlacement& outer = g.placements[0];  // 4...86
    const PetalLeafPlacement& inner = g.placements[4];  // 49...221, scale 0.72
    EXPECT_EQ(g.leafScale(outer, false), 1);
    EXPECT_EQ(g.leafScale(outer, true), 1.45);
    EXPECT_NEAR(g.leafScale(inner, true), 1.45 * 0.72, 1e-12);
    EXPECT_EQ(g.leafOpacity(inner, false), 0.92);
    EXPECT_EQ(g.leafOpacity(inner, true), 1);
    EXPECT_EQ(g.leafOpacity(outer, false), 1);

    auto expectAt = [](QPointF actual, double bearing, double radius) {
        const double a = bearing * M_PI / 180;
        EXPECT_NEAR(actual.x(), 200 + std::sin(a) * radius, 1e-9);
        EXPECT_NEAR(actual.y(), 200 - std::cos(a) * radius, 1e-9);
    };
    expectAt(g.labelCenter(outer, false), 45, 280 * 0.24);
    expectAt(g.labelCenter(outer, true), 45, 280 * 0.26 * 0.92 * 1.45);
    expectAt(g.labelCenter(inner, false), 135, 280 * 0.24 * 0.72);
}

TEST(PetalFlowerGeometry, LabelWeightsAndDefaultSymbols)
{
    struct Weight {
        double value;
        QFont::Weight weight;
    };
    for (const Weight& w : std::vector<Weight>{{-1, QFont::Normal},
                                               {std::nan(""), QFont::Normal},
                                               {0.24, QFont::Normal},
                                               {0.25, QFont::Medium},
                                               {0.45, QFont::DemiBold},
                                               {0.6, QFont::DemiBold},
                                               {0.7, QFont::Bold},
                                               {0.85, QFont::ExtraBold},
                                               {2, QFont::ExtraBold}}) {
        EXPECT_EQ(PetalFlowerGeometry::labelWeight(w.value), w.weight) << w.value;
    }

    const std::vector<std::string> eight{"arrow.up",   "arrow.up.right",  "arrow.right", "arrow.down.right",
                                         "arrow.down", "arrow.down.left", "arrow.left",  "arrow.up.left"};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(i, 8), eight[static_cast<std::size_t>(i)]);
    EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(9, 8), "arrow.up.right");
    EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(0, 1), "circle.fill");
    EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(1, 2), "arrow.down");
    EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(3, 4), "arrow.left");
    EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(2, 6), "arrow.down.right");
    for (int count : {0, 3, 5, 7, 9, 12}) EXPECT_EQ(PetalFlowerGeometry::defaultSymbol(1, count), "leaf.fill") << count;
}
