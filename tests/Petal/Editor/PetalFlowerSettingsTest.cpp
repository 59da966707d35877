#include "EditorFixture.h"

#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalFlowerSettings.h"

#include <gmock/gmock.h>

#include <cmath>
#include <limits>

using namespace vantrel;
using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

namespace Flower = PetalFlowerSettings;

std::vector<std::optional<double>> bearings(const PetalDefinition& petal)
{
    std::vector<std::optional<double>> out;
    for (const PetalLeaf& leaf : petal.leaves) out.push_back(leaf.bearingDegrees);
    return out;
}

std::vector<std::int64_t> orders(const PetalDefinition& petal)
{
    std::vector<std::int64_t> out;
    for (const PetalLeaf& leaf : petal.leaves) out.push_back(leaf.order);
    return out;
}

PetalDefinition customPetal(int leaves, double rotation)
{
    PetalDefinition petal = PetalDefinition::empty("P", leaves);
    petal.appearance.rotationDegrees = rotation;
    Flower::applyLayoutMode(petal, PetalLayoutMode::custom);
    return petal;
}

TEST(PetalFlowerSettingsTest, GrowingInTheEvenLayoutAppendsNumberedLeaves)
{
    PetalDefinition petal = PetalDefinition::empty("P", 6);
    const auto before = petal.leaves;
    Flower::setLeafCount(petal, 8);
    EXPECT_EQ(petal.layout.leafCount, 8);
    ASSERT_EQ(petal.leaves.size(), 8u);
    EXPECT_TRUE(std::equal(before.begin(), before.end(), petal.leaves.begin()));
    for (std::size_t i : {6u, 7u}) {
        const PetalLeaf& leaf = petal.leaves[i];
        EXPECT_EQ(leaf.label, "Leaf " + std::to_string(i + 1));
        EXPECT_EQ(leaf.order, static_cast<std::int64_t>(i));
        EXPECT_FALSE(leaf.symbolName.has_value());
        EXPECT_EQ(leaf.module, PetalModule());
        EXPECT_TRUE(leaf.enabled);
        EXPECT_EQ(leaf.entrySelectionStyle, PetalEntrySelectionStyle::scroll);
        EXPECT_FALSE(leaf.bearingDegrees.has_value());
    }
}

TEST(PetalFlowerSettingsTest, GrowingInTheCustomLayoutSpreadsTheNewLeaves)
{
    struct Case {
        int from, to;
        double rotation;
        std::vector<double> added;
    };
    for (const Case& c : {Case{3, 5, 10, {226, 298}}, Case{1, 2, -270, {270}}}) {
        SCOPED_TRACE(c.rotation);
        PetalDefinition petal = customPetal(c.from, c.rotation);
        const auto old = bearings(petal);
        Flower::setLeafCount(petal, c.to);
        const auto now = bearings(petal);
        ASSERT_EQ(now.size(), static_cast<std::size_t>(c.to));
        EXPECT_TRUE(std::equal(old.begin(), old.end(), now.begin()));  // old leaves keep theirs
        for (std::size_t i = 0; i < c.added.size(); ++i) EXPECT_DOUBLE_EQ(*now[old.size() + i], c.added[i]);
    }
}

TEST(PetalFlowerSettingsTest, ShrinkingKeepsTheFirstLeavesByOrderAndRenumbersThem)
{
    PetalDefinition petal = PetalDefinition::empty("P", 4);
    const std::int64_t stored[] = {5, 0, 3, 1};
    for (std::size_t i = 0; i < 4; ++i) petal.leaves[i].order = stored[i];
    petal.leaves[2].enabled = false;
    const Uuid zero = petal.leaves[1].id, one = petal.leaves[3].id;
    Flower::setLeafCount(petal, 2);
    ASSERT_EQ(petal.leaves.size(), 2u);
    EXPECT_EQ(petal.leaves[0].id, zero);
    EXPECT_EQ(petal.leaves[1].id, one);
    EXPECT_THAT(orders(petal), ElementsAre(0, 1));

    // Equal orders keep their stored sequence; the cut falls between them.
    PetalDefinition tied = PetalDefinition::empty("P", 3);
    for (PetalLeaf& leaf : tied.leaves) leaf.order = 4;
    const Uuid first = tied.leaves[0].id;
    Flower::setLeafCount(tied, 1);
    ASSERT_EQ(tied.leaves.size(), 1u);
    EXPECT_EQ(tied.leaves[0].id, first);
}

TEST(PetalFlowerSettingsTest, LeafCountIsClampedAndMeasuredAgainstTheLeaves)
{
    PetalDefinition petal = PetalDefinition::empty("P", 3);
    Flower::setLeafCount(petal, 0);
    EXPECT_EQ(petal.layout.leafCount, 1);
    EXPECT_EQ(petal.leaves.size(), 1u);
    Flower::setLeafCount(petal, 40);
    EXPECT_EQ(petal.layout.leafCount, 9);
    EXPECT_EQ(petal.leaves.size(), 9u);

    // The count the layout already claims still fixes the array's length.
    petal.layout.leafCount = 4;
    Flower::setLeafCount(petal, 4);
    EXPECT_EQ(petal.leaves.size(), 4u);

    // A file's twelve leaves: picking 9 drops the last three by order.
    PetalDefinition twelve = PetalDefinition::empty("P", 9);
    const auto nine = twelve.leaves;
    twelve.layout.leafCount = 12;
    for (int i = 9; i < 12; ++i) {
        PetalLeaf leaf;
        leaf.order = i;
        twelve.leaves.insert(twelve.leaves.begin(), leaf);  // stored first, last by order
    }
    Flower::setLeafCount(twelve, 9);
    EXPECT_EQ(twelve.leaves, nine);
}

TEST(PetalFlowerSettingsTest, SwitchingToCustomSpreadsLeavesWithoutABearing)
{
    // Four enabled leaves, rotation 0.
    EXPECT_THAT(bearings(customPetal(4, 0)), ElementsAre(0.0, 90.0, 180.0, 270.0));

    // Three enabled leaves and a disabled one of order 7, rotation 45.
    PetalDefinition petal = PetalDefinition::empty("P", 4);
    petal.appearance.rotationDegrees = 45;
    petal.leaves[3].enabled = false;
    petal.leaves[3].order = 7;
    Flower::applyLayoutMode(petal, PetalLayoutMode::custom);
    EXPECT_THAT(bearings(petal), ElementsAre(45.0, 165.0, 285.0, 165.0));

    // Back to even keeps every bearing; custom again changes none of them.
    petal.leaves[1].bearingDegrees = 12;
    Flower::applyLayoutMode(petal, PetalLayoutMode::even);
    EXPECT_EQ(petal.appearance.layoutMode, PetalLayoutMode::even);
    EXPECT_THAT(bearings(petal), ElementsAre(45.0, 12.0, 285.0, 165.0));
    Flower::applyLayoutMode(petal, PetalLayoutMode::custom);
    EXPECT_THAT(bearings(petal), ElementsAre(45.0, 12.0, 285.0, 165.0));

    // No leaf enabled: a step of 360, each leaf's order as its index.
    PetalDefinition dark = PetalDefinition::empty("P", 3);
    for (PetalLeaf& leaf : dark.leaves) leaf.enabled = false;
    dark.appearance.rotationDegrees = 30;
    Flower::applyLayoutMode(dark, PetalLayoutMode::custom);
    EXPECT_THAT(bearings(dark), ElementsAre(30.0, 30.0, 30.0));
}

TEST(PetalFlowerSettingsTest, SliderWrites)
{
    EXPECT_EQ(Flower::rotationToStore(360), 0);
    EXPECT_EQ(Flower::rotationToStore(123.5), 123.5);
    EXPECT_EQ(Flower::petalWidthToStore(10), 25);
    EXPECT_EQ(Flower::petalWidthToStore(200), 120);
    EXPECT_EQ(Flower::petalWidthToStore(60), 60);
    EXPECT_EQ(Flower::normalizedBearing(-90), 270);
    EXPECT_EQ(Flower::normalizedBearing(-1e-300), 0);  // never 360 itself
    EXPECT_EQ(Flower::normalizedBearing(720), 0);
}

TEST(PetalFlowerSettingsTest, CenterHoleLowersTheSelectionStartRadiusOnly)
{
    struct Step {
        double hole;
        double radiusAfter;
    };
    PetalDefinition petal = PetalDefinition::empty("P", 4);
    ASSERT_EQ(petal.layout.selectionStartRadius, 42);
    // 40: 42 > 36, so 28; then 20: 28 > 18, so max(14, 20) = 20; then 140 leaves 20.
    for (const Step step : {Step{40, 28}, Step{20, 20}, Step{140, 20}}) {
        Flower::setCenterHole(petal, step.hole);
        EXPECT_EQ(petal.layout.deadZoneDiameter, step.hole);
        EXPECT_DOUBLE_EQ(petal.layout.selectionStartRadius, step.radiusAfter) << step.hole;
    }
    PetalDefinition wide = PetalDefinition::empty("P", 4);
    Flower::setCenterHole(wide, 140);
    EXPECT_EQ(wide.layout.selectionStartRadius, 42);
}

TEST(PetalFlowerSettingsTest, ScrollSensitivityTable)
{
    struct Case {
        double slider;
        double threshold;
        std::int64_t interval;
        const char* label;
    };
    const Case cases[] = {{0, 60, 250, "Low"},      {0.25, 46, 193, "Low"}, {0.5, 32, 135, "Medium"},
                          {0.75, 18, 78, "High"},   {1, 4, 20, "High"},     {-3, 60, 250, "Low"},
                          {std::nan(""), 60, 250, "Low"}, {7, 4, 20, "High"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slider);
        PetalDefinition petal = PetalDefinition::empty("P", 4);
        Flower::applyScrollSensitivity(petal, c.slider);
        EXPECT_DOUBLE_EQ(petal.interaction.scrollDeltaThreshold, c.threshold);
        EXPECT_EQ(petal.interaction.scrollMinIntervalMs, c.interval);
        EXPECT_EQ(Flower::scrollSensitivityLabel(petal.interaction.scrollDeltaThreshold), c.label);
    }
}

TEST(PetalFlowerSettingsTest, ScrollSliderPositionAndLabelFromTheStoredThreshold)
{
    struct Case {
        double threshold;
        double position;
        const char* label;
    };
    const Case cases[] = {{41, 19.0 / 56, "Medium"}, {23, 37.0 / 56, "High"}, {24, 36.0 / 56, "Medium"},
                          {70, 0, "Low"},           {0, 1, "High"},         {18, 0.75, "High"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.threshold);
        EXPECT_DOUBLE_EQ(Flower::scrollSliderPosition(c.threshold), c.position);
        EXPECT_EQ(Flower::scrollSensitivityLabel(c.threshold), c.label);
    }
}

TEST(PetalFlowerSettingsTest, ValueTextsDropTheFraction)
{
    EXPECT_EQ(Flower::wholeNumberText(299.9), "299");
    EXPECT_EQ(Flower::degreesText(-30.5), "-30°");
    EXPECT_EQ(Flower::degreesText(45), "45°");
    EXPECT_EQ(Flower::degreesText(-0.4), "0°");
    EXPECT_EQ(Flower::wholeNumberText(std::numeric_limits<double>::infinity()), "—");
    EXPECT_EQ(Flower::wholeNumberText(1e20), "100000000000000000000");
}

using PetalEditorFlowerTest = test::EditorTest;

TEST_F(PetalEditorFlowerTest, LeafCountChangeSelectsTheFirstOrderedLeaf)
{
    PetalEditorController& e = settledEditor();
    e.clickLeaf(3);
    e.flower().setLeafCount(8);
    EXPECT_EQ(e.draft()->leaves.size(), 8u);
    EXPECT_EQ(e.selectedLeafID(), e.draft()->orderedLeaves().front().id);
    EXPECT_EQ(e.inspectorContext(), PetalInspectorContext::leaf);  // the page stays

    PetalDefinition petal = *e.draft();
    for (PetalLeaf& leaf : petal.leaves) leaf.enabled = false;
    e.setDraft(petal);
    e.flower().setLeafCount(5);
    EXPECT_EQ(e.selectedLeafID(), std::nullopt);
}

TEST_F(PetalEditorFlowerTest, ChoosingTheSameLayoutModeStillCountsAsAnEdit)
{
    PetalEditorController& e = settledEditor();
    ASSERT_FALSE(e.isDirty());
    e.flower().applyLayoutMode(PetalLayoutMode::even);
    EXPECT_TRUE(e.isDirty());
    EXPECT_TRUE(e.isAutosavePending());
}

TEST_F(PetalEditorFlowerTest, WithoutADraftEveryWriteIsIgnored)
{
    PetalEditorController orphan(services());  // never brought on screen: no draft
    orphan.flower().setName("X");
    orphan.flower().setLeafCount(3);
    orphan.flower().applyLayoutMode(PetalLayoutMode::custom);
    orphan.flower().setCenterHole(20);
    orphan.flower().applyScrollSensitivity(0.1);
    EXPECT_FALSE(orphan.draft().has_value());
    EXPECT_FALSE(orphan.isDirty());
    EXPECT_EQ(orphan.flower().scrollSensitivityLabel(), "High");
    EXPECT_DOUBLE_EQ(orphan.flower().scrollSliderPosition(), 0.75);
}

}  // namespace
