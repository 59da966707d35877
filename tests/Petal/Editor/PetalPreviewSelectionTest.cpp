#include "Petal/Editor/PetalPreviewSelection.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

using Center = std::pair<std::string, std::string>;

PetalEntry entry(const std::string& name)
{
    return PetalEntry{.name = name, .target = OutputType::OpenFinderPath{"~"}};
}

PetalDefinition petal()
{
    PetalDefinition p = PetalDefinition::empty("Studio", 4);
    p.leaves[0].module = PetalModule::collection(PetalModule::Kind::actionCollection,
                                                 {entry("One"), entry("Two"), entry("Three")});
    p.leaves[1].module = PetalModule::SingleAction{entry("Launch")};
    p.leaves[1].label = "Apps";
    p.leaves[2].module = PetalModule::NestedPetal{Uuid::random()};
    p.leaves[2].label = "More";
    return p;
}

PetalSelectionSnapshot at(std::optional<int> leaf, int entryIndex = 0, bool inDeadZone = false)
{
    return {leaf, entryIndex, inDeadZone, std::nullopt};
}

TEST(PetalPreviewSelectionTest, CenterTexts)
{
    const PetalDefinition p = petal();
    EXPECT_EQ(PetalPreviewSelection::center(std::nullopt, at(0)), (Center{"Petal", "Click a leaf"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, PetalPreviewSelection::initial()), (Center{"Studio", "Click a leaf"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(0)), (Center{"One", "1 of 3"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(0, 2)), (Center{"Three", "3 of 3"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(0, 9)), (Center{"Three", "3 of 3"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(1)), (Center{"Launch", "Apps"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(2)), (Center{"More", "Empty"}));
    EXPECT_EQ(PetalPreviewSelection::center(p, at(3)), (Center{p.leaves[3].label, "Empty"}));
    // An index the Petal no longer has (its leaf count was just lowered).
    EXPECT_EQ(PetalPreviewSelection::center(p, at(4)), (Center{"Studio", "Click a leaf"}));
    // Off the leaves, the last leaf's texts stay.
    EXPECT_EQ(PetalPreviewSelection::center(p, at(0, 1, true)), (Center{"Two", "2 of 3"}));

    PetalDefinition dark = p;
    for (PetalLeaf& leaf : dark.leaves) leaf.enabled = false;
    EXPECT_EQ(PetalPreviewSelection::center(dark, at(0)), (Center{"Studio", "Click a leaf"}));
}

TEST(PetalPreviewSelectionTest, HoverKeepsTheEntryOnTheSameLeafOnly)
{
    const PetalSelectionSnapshot start = at(2, 3);
    EXPECT_EQ(PetalPreviewSelection::hovered(start, 2, 4), at(2, 3));
    EXPECT_EQ(PetalPreviewSelection::hovered(start, 1, 4), at(1, 0));
    // Off the leaves, or beyond them: only the centre flag changes.
    EXPECT_EQ(PetalPreviewSelection::hovered(start, std::nullopt, 4), at(2, 3, true));
    EXPECT_EQ(PetalPreviewSelection::hovered(start, 4, 4), at(2, 3, true));
    EXPECT_EQ(PetalPreviewSelection::hovered(start, -1, 4), at(2, 3, true));
    PetalSelectionSnapshot split = start;
    split.directionalEntryIndex = 1;
    EXPECT_EQ(PetalPreviewSelection::hovered(split, 2, 4).directionalEntryIndex, std::nullopt);
    EXPECT_EQ(PetalPreviewSelection::clicked(3), at(3, 0));
}

}  // namespace
