#include "Petal/Runtime/PetalPanelPlacement.h"

#include "Petal/Runtime/PetalFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace vantrel;
using namespace vantrel::test;

namespace {

PetalDefinition withSplitLeaf(PetalDefinition petal, int entries)
{
    std::vector<PetalEntry> list;
    for (int i = 0; i < entries; ++i) list.push_back(entryNamed("Entry " + std::to_string(i)));
    petal.leaves[1].module = PetalModule::collection(PetalModule::Kind::folderCollection, list);
    petal.leaves[1].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    return petal;
}

const DisplayScreen mainScreen{QRectF(0, 0, 1920, 1080), QRectF(0, 25, 1920, 1055), 1};
const DisplayScreen rightScreen{QRectF(1920, 0, 1280, 1024), QRectF(1920, 0, 1280, 984), 1};

}  // namespace

TEST(PetalPanelPlacement, SideHoldsTheFlowerItsShadowOrGlowAndSplitBubbles)
{
    struct Case {
        const char* what;
        void (*change)(PetalDefinition&);
        double margin;
        double side;
    };
    const Case cases[] = {
        // Shadow 0 + 10 + 4 + 24 = 38 and glow 2.15 x 10 = 21.5 are both below 48.
        {"defaults", [](PetalDefinition&) {}, 48, 48 * 2 + 280},
        {"a negative shadow offset widens by its size",
         [](PetalDefinition& p) {
             p.appearance.shadowX = -30;
             p.appearance.shadowY = -12;
         },
         30 + 10 + 12 + 24, (30 + 10 + 12 + 24) * 2 + 280},
        {"a wide glow", [](PetalDefinition& p) { p.appearance.glowRadius = 40; }, (0.35 + 1.8) * 40, 2.15 * 40 * 2 + 280},
        {"glow and shadow equal: the glow", [](PetalDefinition& p) {
             p.appearance.shadowRadius = 62;  // 0 + 62 + 4 + 24 = 90
             p.appearance.glowOpacity = 0.45;
             p.appearance.glowRadius = 40;    // 2.25 x 40 = 90
         }, 90, 90 * 2 + 280},
        {"a larger flower", [](PetalDefinition& p) { p.layout.diameter = 400; }, 48, 48 * 2 + 400},
    };
    for (const Case& c : cases) {
        PetalDefinition petal = petalWithLeaves(4);
        c.change(petal);
        EXPECT_DOUBLE_EQ(PetalPanelPlacement::margin(petal), c.margin) << c.what;
        EXPECT_DOUBLE_EQ(PetalPanelPlacement::side(petal), c.side) << c.what;
    }
}

TEST(PetalPanelPlacement, SplitRoomComesFromTheFirstSplitLeafAndIsHeldTo88To112)
{
    const PetalDefinition plain = petalWithLeaves(4);
    EXPECT_EQ(PetalPanelPlacement::splitRoom(plain), 0);

    PetalDefinition split = withSplitLeaf(petalWithLeaves(4), 3);
    EXPECT_DOUBLE_EQ(PetalPanelPlacement::splitRoom(split), 280 * 0.32);
    EXPECT_DOUBLE_EQ(PetalPanelPlacement::side(split), (48 + 280 * 0.32) * 2 + 280);
    split.layout.diameter = 200;
    EXPECT_EQ(PetalPanelPlacement::splitRoom(split), 88);
    split.layout.diameter = 600;
    EXPECT_EQ(PetalPanelPlacement::splitRoom(split), 112);
    split.layout.diameter = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(PetalPanelPlacement::splitRoom(split), 88);

    // One entry or seven open no split, nor does a disabled leaf.
    EXPECT_EQ(PetalPanelPlacement::splitRoom(withSplitLeaf(petalWithLeaves(4), 1)), 0);
    EXPECT_EQ(PetalPanelPlacement::splitRoom(withSplitLeaf(petalWithLeaves(4), 7)), 0);
    PetalDefinition disabled = withSplitLeaf(petalWithLeaves(4), 3);
    disabled.leaves[1].enabled = false;
    EXPECT_EQ(PetalPanelPlacement::splitRoom(disabled), 0);
}

TEST(PetalPanelPlacement, APetalWithoutEnabledLeavesStillGetsMarginAndFlower)
{
    PetalDefinition petal = petalWithLeaves(3);
    for (PetalLeaf& leaf : petal.leaves) leaf.enabled = false;
    EXPECT_DOUBLE_EQ(PetalPanelPlacement::side(petal), 48 * 2 + 280);
}

TEST(PetalPanelPlacement, ThePanelIsCentredOnThePointAndKeptInsideTheVisibleFrame)
{
    const std::vector<DisplayScreen> screens{mainScreen, rightScreen};
    struct Case {
        const char* what;
        QPointF center;
        double side;
        QPointF origin;
    };
    const Case cases[] = {
        {"in the middle", {960, 540}, 376, {772, 352}},
        {"near the left edge", {40, 540}, 376, {0, 352}},
        {"under the top bar", {960, 10}, 376, {772, 25}},
        {"near the bottom right", {1900, 1070}, 376, {1920 - 376, 1080 - 376}},
        {"on the right screen, near its bottom", {2000, 1000}, 376, {1920, 984 - 376}},
        // Larger than the visible frame: the far edge wins.
        {"too tall for the screen", {960, 540}, 1200, {360, 1080 - 1200}},
        // Outside every screen: the main screen bounds it.
        {"beyond every screen", {-500, -500}, 376, {0, 25}},
    };
    for (const Case& c : cases) {
        const QPointF origin = PetalPanelPlacement::origin(c.center, c.side, screens);
        EXPECT_EQ(origin, c.origin) << c.what;
    }
    // No screen at all: the panel stays centred on the point.
    EXPECT_EQ(PetalPanelPlacement::origin({100, 100}, 200, {}), QPointF(0, 0));
}

TEST(PetalPanelPlacement, AScreenHoldsItsLeftAndTopEdgesButNotItsRightAndBottom)
{
    const std::vector<DisplayScreen> screens{mainScreen, rightScreen};
    EXPECT_EQ(PetalPanelPlacement::screenAt({1920, 10}, screens), rightScreen);
    EXPECT_EQ(PetalPanelPlacement::screenAt({1919.5, 10}, screens), mainScreen);
    EXPECT_EQ(PetalPanelPlacement::screenAt({2000, 1030}, screens), mainScreen);  // below the right screen: main
    EXPECT_EQ(PetalPanelPlacement::screenAt({0, 0}, {}), std::nullopt);
}
