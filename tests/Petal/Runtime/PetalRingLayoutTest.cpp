#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalRingLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace vantrel;
namespace R = PetalRingLayout;

namespace {

struct Sector {
    int leafIndex;
    int ring;
    double start;
    double end;
    double scale;
    double zIndex;
};

void expectSectors(const std::vector<PetalLeafPlacement>& actual, const std::vector<Sector>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(actual[i].leafIndex, expected[i].leafIndex);
        EXPECT_EQ(actual[i].ring, expected[i].ring);
        EXPECT_NEAR(actual[i].startDegrees, expected[i].start, 1e-9);
        EXPECT_NEAR(actual[i].endDegrees, expected[i].end, 1e-9);
        EXPECT_DOUBLE_EQ(actual[i].scale, expected[i].scale);
        EXPECT_DOUBLE_EQ(actual[i].zIndex, expected[i].zIndex);
    }
}

PetalDefinition petalWithLeaves(int count)
{
    PetalDefinition petal;
    petal.name = "Test";
    for (int i = 0; i < count; ++i) petal.leaves.push_back(PetalLeaf{.label = "Leaf", .order = i});
    return petal;
}

}  // namespace

TEST(PetalRingLayout, AngleFunctions)
{
    EXPECT_DOUBLE_EQ(R::normalizeDegrees(-30), 330);
    EXPECT_DOUBLE_EQ(R::normalizeDegrees(720), 0);
    EXPECT_DOUBLE_EQ(R::normalizeDegrees(359.5), 359.5);

    struct AngleCase {
        double dx, dy;
        std::optional<double> bearing;
    };
    for (const AngleCase& c : std::vector<AngleCase>{
             {0, 1, 0.0}, {1, 0, 90.0}, {0, -1, 180.0}, {-1, 0, 270.0}, {1, 1, 45.0}, {0.0005, 0, std::nullopt}}) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        const std::optional<double> b = R::angleDegrees(c.dx, c.dy);
        ASSERT_EQ(b.has_value(), c.bearing.has_value());
        if (b) {
            EXPECT_NEAR(*b, *c.bearing, 1e-12);
        }
    }

    EXPECT_DOUBLE_EQ(R::angularDistance(350, 10), 20);
    EXPECT_DOUBLE_EQ(R::angularDistance(10, 350), 20);
    EXPECT_DOUBLE_EQ(R::angularDistance(0, 180), 180);
    EXPECT_DOUBLE_EQ(R::angularSpan(350, 10), 20);
    EXPECT_DOUBLE_EQ(R::angularSpan(10, 350), 340);
    EXPECT_DOUBLE_EQ(R::angularSpan(10, 10), 360);
    EXPECT_DOUBLE_EQ(R::evenBearing(3, 1, 0), 0);
    EXPECT_DOUBLE_EQ(R::evenBearing(3, 4, 30), 300);
    EXPECT_DOUBLE_EQ(R::evenBearing(1, 4, -100), 350);
}

TEST(PetalRingLayout, OneRingUpToFiveLeavesAndTwoRingsFromSix)
{
    expectSectors(R::placements(5, true, 8),
                  {{0, 0, 4, 68, 1, 0}, {1, 0, 76, 140, 1, 1}, {2, 0, 148, 212, 1, 2}, {3, 0, 220, 284, 1, 3},
                   {4, 0, 292, 356, 1, 4}});
    expectSectors(R::placements(6, true, 8),
                  {{0, 0, 4, 86, 1, 10}, {1, 0, 94, 176, 1, 11}, {2, 0, 184, 266, 1, 12}, {3, 0, 274, 356, 1, 13},
                   {4, 1, 49, 221, 0.72, 0}, {5, 1, 229, 401, 0.72, 1}});
    // Without flower layers six leaves stay on one ring.
    EXPECT_EQ(R::placements(6, false, 8).size(), 6u);
    for (const PetalLeafPlacement& p : R::placements(6, false, 8)) {
        EXPECT_EQ(p.ring, 0);
    }
    // No or one leaf: one full-size placement.
    expectSectors(R::placements(0, true, 8), {{0, 0, 4, 356, 1, 0}});
}

TEST(PetalRingLayout, RingSizesFromSixToTwelveLeaves)
{
    struct RingCase {
        int leaves, outer, inner;
    };
    for (const RingCase& c : std::vector<RingCase>{{6, 4, 2}, {7, 5, 2}, {8, 6, 2}, {9, 6, 3}, {10, 7, 3}, {11, 8, 3},
                                                   {12, 8, 4}}) {
        SCOPED_TRACE(c.leaves);
        int outer = 0, inner = 0;
        for (const PetalLeafPlacement& p : R::placements(c.leaves, true, 8)) (p.ring == 0 ? outer : inner)++;
        EXPECT_EQ(outer, c.outer);
        EXPECT_EQ(inner, c.inner);
    }
}

TEST(PetalRingLayout, CustomLayoutWidthsAndBearings)
{
    // Span minus gap, held to 25...120 degrees; leaves without a bearing
    // take their even one.
    expectSectors(R::customPlacements({10.0, std::nullopt}, 20, 8), {{0, 0, -2.5, 22.5, 1, 0}, {1, 0, 167.5, 192.5, 1, 1}});
    expectSectors(R::customPlacements({400.0}, 200, 8), {{0, 0, 340, 460, 1, 0}});
    expectSectors(R::customPlacements({0.0}, std::nan(""), 8), {{0, 0, -12.5, 12.5, 1, 0}});

    PetalDefinition petal = petalWithLeaves(3);
    petal.appearance.layoutMode = PetalLayoutMode::custom;
    petal.appearance.leafSpanDegrees = 40;
    petal.appearance.petalGapDegrees = 10;
    petal.appearance.rotationDegrees = 45;  // not applied to custom bearings
    petal.leaves[1].bearingDegrees = 200;
    expectSectors(R::placements(petal), {{0, 0, -15, 15, 1, 0}, {1, 0, 185, 215, 1, 1}, {2, 0, 225, 255, 1, 2}});

    // A custom Petal of twelve leaves keeps all twelve.
    PetalDefinition twelve = petalWithLeaves(12);
    twelve.appearance.layoutMode = PetalLayoutMode::custom;
    EXPECT_EQ(R::placements(twelve).size(), 12u);
}

TEST(PetalRingLayout, PlacementsOfAPetal)
{
    PetalDefinition petal = petalWithLeaves(4);
    petal.leaves[2].enabled = false;
    petal.appearance.rotationDegrees = 30;
    // Three enabled leaves, turned by 30 without normalising.
    expectSectors(R::placements(petal), {{0, 0, 34, 146, 1, 0}, {1, 0, 154, 266, 1, 1}, {2, 0, 274, 386, 1, 2}});

    petal.appearance.rotationDegrees = 360.0005;  // below the threshold after the remainder
    expectSectors(R::placements(petal), {{0, 0, 4, 116, 1, 0}, {1, 0, 124, 236, 1, 1}, {2, 0, 244, 356, 1, 2}});

    // No enabled leaf: one even placement, none in custom layout.
    PetalDefinition empty = petalWithLeaves(0);
    EXPECT_EQ(R::placements(empty).size(), 1u);
    empty.appearance.layoutMode = PetalLayoutMode::custom;
    EXPECT_TRUE(R::placements(empty).empty());
}

TEST(PetalRingLayout, HitTestWithContiguousSectors)
{
    const auto four = R::placements(4, true, 8);
    struct HitCase {
        double bearing;
        double radius;
        std::optional<int> leaf;
    };
    auto at = [](double bearing, double radius) {
        const double a = bearing * M_PI / 180;
        return std::pair{std::sin(a) * radius, std::cos(a) * radius};
    };
    // Sector k holds k x 90 up to (k + 1) x 90: the leaf and half of each
    // neighbouring gap; a border bearing goes clockwise.
    for (const HitCase& c : std::vector<HitCase>{{0, 100, 0},
                                                 {1, 100, 0},
                                                 {89.9, 100, 0},
                                                 {90, 100, 1},
                                                 {180, 100, 2},
                                                 {270, 100, 3},
                                                 {359.9, 100, 3},
                                                 {0, 31.9, std::nullopt},
                                                 {0, 32, 0},
                                                 {45, 500, 0}}) {
        SCOPED_TRACE(testing::Message() << c.bearing << " at " << c.radius);
        const auto [dx, dy] = at(c.bearing, c.radius);
        EXPECT_EQ(R::hitTest(dx, dy, four, 32, 42, 140, true), c.leaf);
    }
}

TEST(PetalRingLayout, ContiguousSectorsFollowTurnedAndInnerRings)
{
    auto at = [](double bearing, double radius) {
        const double a = bearing * M_PI / 180;
        return std::pair{std::sin(a) * radius, std::cos(a) * radius};
    };
    // Four leaves turned by 45: leaf 0 spans 49...131, so every bearing
    // drawn on a leaf selects that leaf.
    PetalDefinition petal = petalWithLeaves(4);
    petal.appearance.rotationDegrees = 45;
    const auto turned = R::placements(petal);
    for (int leaf = 0; leaf < 4; ++leaf) {
        const PetalLeafPlacement& p = turned[static_cast<std::size_t>(leaf)];
        for (double bearing : {p.startDegrees + 0.5, p.midDegrees(), p.endDegrees - 0.5}) {
            const auto [dx, dy] = at(bearing, 100);
            EXPECT_EQ(R::hitTest(dx, dy, turned, 32, 42, 140, true), leaf) << bearing;
        }
    }
    // Six leaves with flower layers: below 77 (0.55 of 140) the inner ring
    // answers, whose leaves are turned half an outer step.
    const auto six = R::placements(6, true, 8);
    for (const auto& [bearing, leaf] : std::vector<std::pair<double, int>>{{60, 4}, {200, 4}, {230, 5}, {30, 5}}) {
        const auto [dx, dy] = at(bearing, 60);
        EXPECT_EQ(R::hitTest(dx, dy, six, 32, 42, 140, true), leaf) << bearing;
    }
    const auto [dx, dy] = at(60, 77);
    EXPECT_EQ(R::hitTest(dx, dy, six, 32, 42, 140, true), 0);
}

TEST(PetalRingLayout, HitTestWithoutContiguousSectorsLeavesGapsEmpty)
{
    const auto custom = R::customPlacements({0.0, 90.0}, 40, 0);  // 20 degrees each side
    auto hit = [&](double bearing) {
        const double a = bearing * M_PI / 180;
        return R::hitTest(std::sin(a) * 100, std::cos(a) * 100, custom, 32, 42, 140, false);
    };
    EXPECT_EQ(hit(0), 0);
    EXPECT_EQ(hit(20.4), 0);  // half a degree of slack
    EXPECT_EQ(hit(21), std::nullopt);
    EXPECT_EQ(hit(45), std::nullopt);
    EXPECT_EQ(hit(75), 1);
    EXPECT_EQ(hit(340), 0);

    // Overlapping sectors: the nearest centre line wins.
    const auto overlapping = R::customPlacements({0.0, 30.0}, 80, 0);
    const double a = 14 * M_PI / 180;
    EXPECT_EQ(R::hitTest(std::sin(a) * 100, std::cos(a) * 100, overlapping, 32, 42, 140, false), 0);
    const double b = 16 * M_PI / 180;
    EXPECT_EQ(R::hitTest(std::sin(b) * 100, std::cos(b) * 100, overlapping, 32, 42, 140, false), 1);
}
