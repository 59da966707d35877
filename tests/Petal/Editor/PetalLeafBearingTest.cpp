#include "Petal/Editor/PetalLeafBearing.h"

#include <gmock/gmock.h>

using namespace vantrel;

namespace {

// The compass points a bearing marks.
std::vector<std::string> marked(double bearing)
{
    std::vector<std::string> names;
    for (const auto& point : PetalLeafBearing::compass)
        if (PetalLeafBearing::marks(point, bearing)) names.emplace_back(point.name);
    return names;
}

PetalDefinition sixLeaves(double rotation)
{
    PetalDefinition petal = PetalDefinition::empty("P", 6);
    petal.appearance.layoutMode = PetalLayoutMode::custom;
    petal.appearance.rotationDegrees = rotation;
    return petal;
}

TEST(PetalLeafBearingTest, ALeafWithoutABearingShowsItsPlaceOnTheEvenRing)
{
    const struct {
        double rotation;
        double shown;
        std::string readout;
        std::vector<std::string> marked;
    } cases[] = {
        {0, 120, "120°", {}},
        {15, 135, "135°", {"SE"}},
        {-150, 330, "330°", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotation);
        const PetalDefinition petal = sixLeaves(c.rotation);
        const double shown = PetalLeafBearing::shownBearing(petal.leaves[2], petal);
        EXPECT_DOUBLE_EQ(shown, c.shown);
        EXPECT_EQ(PetalLeafBearing::readout(shown), c.readout);
        EXPECT_EQ(marked(shown), c.marked);
    }

    // A disabled leaf has no place on the ring: its own order stands in.
    PetalDefinition petal = PetalDefinition::empty("P", 5);
    petal.leaves[3].enabled = false;
    petal.leaves[4].enabled = false;
    petal.leaves[4].order = 4;
    EXPECT_DOUBLE_EQ(PetalLeafBearing::shownBearing(petal.leaves[4], petal), 120);  // 4 × 120 of three
    // Without a Petal: the order around a ring of one, unturned.
    EXPECT_DOUBLE_EQ(PetalLeafBearing::shownBearing(petal.leaves[1], std::nullopt), 0);
}

TEST(PetalLeafBearingTest, AStoredBearingIsShownAsStoredAndMarksThePointWithinADegree)
{
    const struct {
        double stored;
        std::string readout;
        std::vector<std::string> marked;
    } cases[] = {
        {44.5, "44°", {"NE"}}, {44, "44°", {}},   {45.99, "45°", {"NE"}}, {359.5, "359°", {"N"}},
        {0, "0°", {"N"}},      {400, "40°", {}},  {-90, "270°", {"W"}},   {315, "315°", {"NW"}},
        {180.9, "180°", {"S"}}, {181, "181°", {}},
    };
    const PetalDefinition petal = sixLeaves(77);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PetalLeaf leaf = petal.leaves[1];
        leaf.bearingDegrees = c.stored;
        const double shown = PetalLeafBearing::shownBearing(leaf, petal);
        EXPECT_EQ(shown, c.stored);  // not normalised
        EXPECT_EQ(PetalLeafBearing::readout(shown), c.readout);
        EXPECT_EQ(marked(shown), c.marked);
    }
}

TEST(PetalLeafBearingTest, TheSliderStoresItsValueWithinOneTurn)
{
    EXPECT_EQ(PetalLeafBearing::sliderValueToStore(360), 0);
    EXPECT_EQ(PetalLeafBearing::sliderValueToStore(0), 0);
    EXPECT_EQ(PetalLeafBearing::sliderValueToStore(123.5), 123.5);
    EXPECT_EQ(PetalLeafBearing::angularDistance(350, 10), 20);
    EXPECT_EQ(PetalLeafBearing::angularDistance(-10, 10), 20);
}

}  // namespace
