#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalSelectionEngine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace vantrel;

namespace {

// The offset of a pointer at a bearing (0 up, clockwise) and a distance.
std::pair<double, double> at(double bearing, double radius)
{
    const double a = bearing * M_PI / 180;
    return {std::sin(a) * radius, std::cos(a) * radius};
}

PetalSelectionSnapshot moveTo(PetalSelectionEngine& engine, double bearing, double radius)
{
    const auto [dx, dy] = at(bearing, radius);
    return engine.updateCursor(dx, dy);
}

PetalSelectionEngine engineWith(int leaves, PetalLayoutMode mode = PetalLayoutMode::even, bool wrap = true)
{
    PetalSelectionEngine::Settings s;
    s.leafCount = leaves;
    s.layoutMode = mode;
    s.wrapEntries = wrap;
    return PetalSelectionEngine(s);
}

}  // namespace

TEST(PetalSelectionEngine, BuiltFromAPetal)
{
    PetalDefinition petal = PetalDefinition::empty("Test", 5);
    petal.layout.deadZoneDiameter = 50;
    petal.layout.selectionStartRadius = 60;
    petal.layout.diameter = 300;
    petal.interaction.wrapEntries = false;
    petal.interaction.scrollDeltaThreshold = 25;
    petal.interaction.scrollMinIntervalMs = 120;
    petal.appearance.petalGapDegrees = 6;
    petal.appearance.layoutMode = PetalLayoutMode::custom;
    petal.appearance.rotationDegrees = 12;
    petal.appearance.leafSpanDegrees = 70;
    petal.leaves[1].bearingDegrees = 100;
    petal.leaves[3].enabled = false;

    const PetalSelectionEngine engine(petal);
    EXPECT_EQ(engine.leafCount(), 4);
    EXPECT_DOUBLE_EQ(engine.deadZoneRadius(), 25);
    EXPECT_DOUBLE_EQ(engine.selectionStartRadius(), 60);
    EXPECT_DOUBLE_EQ(engine.hysteresisDegrees(), 4);
    EXPECT_FALSE(engine.wrapEntries());
    EXPECT_DOUBLE_EQ(engine.scrollDeltaThreshold(), 25);
    EXPECT_DOUBLE_EQ(engine.scrollMinInterval(), 0.12);
    EXPECT_DOUBLE_EQ(engine.outerRadius(), 150);
    EXPECT_DOUBLE_EQ(engine.gapDegrees(), 6);
    EXPECT_EQ(engine.layoutMode(), PetalLayoutMode::custom);
    EXPECT_DOUBLE_EQ(engine.rotationDegrees(), 12);
    EXPECT_DOUBLE_EQ(engine.leafSpanDegrees(), 70);
    EXPECT_EQ(engine.leafBearings(), (std::vector<std::optional<double>>{std::nullopt, 100.0, std::nullopt, std::nullopt}));
    EXPECT_EQ(engine.selectedLeafIndex(), std::nullopt);

    // A Petal without enabled leaves still counts one.
    PetalDefinition none = PetalDefinition::empty("None", 2);
    for (PetalLeaf& leaf : none.leaves) leaf.enabled = false;
    EXPECT_EQ(PetalSelectionEngine(none).leafCount(), 1);
}

TEST(PetalSelectionEngine, DeadZoneAndSelectionStartRadius)
{
    PetalSelectionEngine engine = engineWith(4);
    struct Step {
        double radius;
        PetalSelectionSnapshot expected;
    };
    // Straight up (bearing 0): leaf 0 of an unturned four-leaf ring.
    for (const Step& s : std::vector<Step>{{20, {std::nullopt, 0, true, std::nullopt}},
                                           {40, {std::nullopt, 0, false, std::nullopt}},
                                           {41.9, {std::nullopt, 0, false, std::nullopt}},
                                           {42, {0, 0, false, std::nullopt}},
                                           {35, {0, 0, false, std::nullopt}},
                                           {32, {0, 0, false, std::nullopt}},
                                           {31.9, {std::nullopt, 0, true, std::nullopt}},
                                           {40, {std::nullopt, 0, false, std::nullopt}}}) {
        SCOPED_TRACE(s.radius);
        EXPECT_EQ(engine.updateCursor(0, s.radius), s.expected);
    }
}

TEST(PetalSelectionEngine, EvenLayoutSelectsEveryBearingAndCustomGapsClear)
{
    PetalSelectionEngine even = engineWith(4);
    for (double bearing = 0; bearing < 360; bearing += 7.5)
        EXPECT_TRUE(moveTo(even, bearing, 100).leafIndex.has_value()) << bearing;

    PetalSelectionEngine::Settings s;
    s.leafCount = 2;
    s.layoutMode = PetalLayoutMode::custom;
    s.leafBearings = {0.0, 180.0};
    s.leafSpanDegrees = 48;  // 40 wide after the gap
    PetalSelectionEngine custom(s);
    EXPECT_EQ(moveTo(custom, 10, 100).leafIndex, 0);
    EXPECT_EQ(moveTo(custom, 90, 100), (PetalSelectionSnapshot{std::nullopt, 0, false, std::nullopt}));
    EXPECT_EQ(custom.selectedLeafIndex(), std::nullopt);
    EXPECT_EQ(moveTo(custom, 185, 100).leafIndex, 1);
}

TEST(PetalSelectionEngine, InnerRingBelowFiftyFivePercentOfTheRadius)
{
    // Six leaves: outer 0...3, inner 4 and 5 (sectors 49...221, 229...401).
    PetalSelectionEngine fresh = engineWith(6);
    EXPECT_EQ(moveTo(fresh, 60, 76).leafIndex, 4);
    PetalSelectionEngine engine = engineWith(6);
    EXPECT_EQ(moveTo(engine, 60, 100).leafIndex, 0);
    // Moving inwards at a bearing deep inside leaf 0 keeps it (hysteresis
    // across rings); nearer its edge the inner leaf takes over.
    EXPECT_EQ(moveTo(engine, 60, 76).leafIndex, 0);
    EXPECT_EQ(moveTo(engine, 84, 76).leafIndex, 4);
    EXPECT_EQ(moveTo(engine, 300, 60).leafIndex, 5);
}

TEST(PetalSelectionEngine, HysteresisKeepsTheLeafInOverlappingSectors)
{
    PetalSelectionEngine::Settings s;
    s.leafCount = 2;
    s.layoutMode = PetalLayoutMode::custom;
    s.leafBearings = {0.0, 40.0};
    s.leafSpanDegrees = 68;  // 60 wide: leaf 0 covers -30...30, leaf 1 10...70
    s.gapDegrees = 8;
    PetalSelectionEngine engine(s);
    EXPECT_EQ(moveTo(engine, 0, 100).leafIndex, 0);
    // Bearing 22: nearer leaf 1's centre line, but 22 is deeper in leaf 0
    // than 30 - 4, so leaf 0 holds.
    EXPECT_EQ(moveTo(engine, 22, 100).leafIndex, 0);
    // Bearing 27 is within the 4-degree margin of leaf 0's edge.
    EXPECT_EQ(moveTo(engine, 27, 100).leafIndex, 1);
    EXPECT_EQ(moveTo(engine, 18, 100).leafIndex, 1);  // leaf 1 holds in turn
}

TEST(PetalSelectionEngine, ScrollStepsOneEntryAfterThresholdAndInterval)
{
    PetalSelectionEngine engine = engineWith(4);
    // No leaf selected: nothing moves.
    EXPECT_EQ(engine.applyScroll(50, 3, 10.0), (PetalSelectionSnapshot{std::nullopt, 0, true, std::nullopt}));
    EXPECT_DOUBLE_EQ(engine.scrollAccumulator(), 0);

    moveTo(engine, 0, 100);
    struct Step {
        double delta;
        double now;
        int entry;
    };
    for (const Step& s : std::vector<Step>{{10, 10.0, 0},     // collecting
                                           {10, 10.01, 1},    // 20 >= 18 and 80 ms since the start
                                           {100, 10.05, 1},   // too soon after the last step
                                           {0, 10.09, 2},     // the interval has passed; the amount was kept
                                           {100, 10.2, 0},    // one step however large; wraps past the last
                                           {-18, 10.3, 2}}) { // back from entry 0 wraps to the last
        SCOPED_TRACE(s.now);
        EXPECT_EQ(engine.applyScroll(s.delta, 3, s.now), (PetalSelectionSnapshot{0, s.entry, false, std::nullopt}));
    }
}

TEST(PetalSelectionEngine, ScrollClampsWithoutWrappingAndLeavesKeepTheirEntries)
{
    PetalSelectionEngine engine = engineWith(4, PetalLayoutMode::even, false);
    moveTo(engine, 0, 100);
    EXPECT_EQ(engine.applyScroll(-20, 3, 10).entryIndex, 0);
    EXPECT_EQ(engine.applyScroll(20, 3, 11).entryIndex, 1);
    EXPECT_EQ(engine.applyScroll(20, 3, 12).entryIndex, 2);
    EXPECT_EQ(engine.applyScroll(20, 3, 13).entryIndex, 2);

    // Collected scroll is dropped when another leaf is selected.
    engine.applyScroll(10, 3, 14);
    EXPECT_EQ(moveTo(engine, 100, 100).leafIndex, 1);
    EXPECT_DOUBLE_EQ(engine.scrollAccumulator(), 0);
    EXPECT_EQ(moveTo(engine, 100, 100).entryIndex, 0);
    // Coming back restores the leaf's entry.
    EXPECT_EQ(moveTo(engine, 0, 100), (PetalSelectionSnapshot{0, 2, false, std::nullopt}));
    EXPECT_EQ(engine.entryIndex(0), 2);
    EXPECT_EQ(engine.entryIndex(3), 0);
}

TEST(PetalSelectionEngine, CenterScrollStepsThroughTheLeaves)
{
    PetalSelectionEngine engine = engineWith(4);
    EXPECT_EQ(engine.applyCenterScroll(5, 10), (PetalSelectionSnapshot{std::nullopt, 0, true, std::nullopt}));
    EXPECT_EQ(engine.applyCenterScroll(-30, 10.1), (PetalSelectionSnapshot{3, 0, false, std::nullopt}));
    EXPECT_EQ(engine.applyCenterScroll(20, 10.2).leafIndex, 0);
    EXPECT_EQ(engine.applyCenterScroll(20, 10.3).leafIndex, 1);
    EXPECT_EQ(engine.applyCenterScroll(20, 10.31), (PetalSelectionSnapshot{1, 0, true, std::nullopt}));

    PetalSelectionEngine fresh = engineWith(4);
    EXPECT_EQ(fresh.applyCenterScroll(20, 10).leafIndex, 0);
}
