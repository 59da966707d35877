#include "Petal/Persistence/PetalStyleManager.h"
#include "Petal/Runtime/PetalRuntimeView.h"
#include "PetalFixture.h"
#include "Support/ManualScheduler.h"

#include <QApplication>
#include <QMouseEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// A flower view of 400 x 400 (drawn diameter 280 about (200, 200)) with
// what it reports recorded.
struct ViewFixture {
    ManualScheduler clock;
    PetalRuntimeView view{clock};
    std::vector<std::optional<int>> hovers;
    std::vector<int> taps;
    int closes = 0;

    explicit ViewFixture(PetalFlowerContent content, QSize size = {400, 400})
    {
        view.resize(size);
        set(std::move(content));
    }

    void set(PetalFlowerContent content)
    {
        content.onHoverLeaf = [this](std::optional<int> leaf) { hovers.push_back(leaf); };
        content.onSelectLeaf = [this](int leaf) { taps.push_back(leaf); };
        content.onCloseSticky = [this] { ++closes; };
        view.setContent(std::move(content));
    }

    void move(QPointF at)
    {
        QMouseEvent event(QEvent::MouseMove, at, view.mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    }

    void tap(QPointF at)
    {
        QMouseEvent press(QEvent::MouseButtonPress, at, view.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&view, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, view.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(&view, &release);
    }

    void leave()
    {
        QEvent event(QEvent::Leave);
        QApplication::sendEvent(&view, &event);
    }
};

// The view point at a bearing (0 up, clockwise) and distance from the
// centre of a 400 x 400 view.
QPointF at(double bearing, double radius, QPointF center = {200, 200})
{
    const double a = bearing * M_PI / 180;
    return {center.x() + std::sin(a) * radius, center.y() - std::cos(a) * radius};
}

PetalFlowerContent flower(int leaves)
{
    return contentFor(petalWithLeaves(leaves), PetalFlowerStyle::spotlightGlass());
}

}  // namespace

TEST(PetalRuntimeView, HoverReportsTheLeafByBearing)
{
    ViewFixture f(flower(5));
    f.move(at(0, 100));    // straight up
    f.move(at(90, 100));   // straight right
    f.move(at(150, 100));
    f.move(at(45, 20));    // inside the dead zone
    f.move(at(300, 139));
    f.leave();
    EXPECT_EQ(f.hovers, (std::vector<std::optional<int>>{0, 1, 2, std::nullopt, 4, std::nullopt}));
}

TEST(PetalRuntimeView, HoverIsReportedWithoutInteractionAndTapsAreNot)
{
    PetalFlowerContent content = flower(5);
    content.interactive = false;
    ViewFixture f(content);
    f.move(at(0, 100));
    EXPECT_EQ(f.hovers, (std::vector<std::optional<int>>{0}));
    f.tap(at(36, 100));  // the middle of leaf 0
    EXPECT_TRUE(f.taps.empty());

    content.interactive = true;
    f.set(content);
    f.tap(at(36, 100));
    f.tap(at(180, 100));
    f.tap(at(0, 100));  // the gap above the centre hovers leaf 0 but holds no outline
    EXPECT_EQ(f.taps, (std::vector<int>{0, 2}));
}

TEST(PetalRuntimeView, HoverFollowsCustomBearingsAndTheirGaps)
{
    PetalFlowerContent content = flower(2);
    content.definition.appearance.layoutMode = PetalLayoutMode::custom;
    content.definition.leaves[0].bearingDegrees = 0;
    content.definition.leaves[1].bearingDegrees = 180;
    ViewFixture f(content);
    f.move(at(10, 100));
    f.move(at(90, 100));   // between the two custom leaves
    f.move(at(185, 100));
    EXPECT_EQ(f.hovers, (std::vector<std::optional<int>>{0, std::nullopt, 1}));
}

TEST(PetalRuntimeView, TapsOnlySelectInsideALeafsOutline)
{
    PetalFlowerContent content = flower(12);
    content.definition.appearance.flowerLayers = false;
    content.definition.leaves[0].label = "A label much wider than its narrow leaf";
    content.interactive = true;
    ViewFixture f(content);

    // Leaf 0 of twelve spans bearings 4...26; its label group is centred
    // 67 points out on the centre line, 72 points wide, so its ends reach
    // over the gaps beside the leaf, where no outline lies.
    const QPointF labelCenter = at(15, 0.24 * 280);
    f.tap(labelCenter);
    EXPECT_EQ(f.taps, (std::vector<int>{0}));
    f.taps.clear();
    const QPointF overTheGap = at(0, 0.24 * 280 + 2);
    ASSERT_LT(std::abs(overTheGap.x() - labelCenter.x()), 36) << "the point lies within the label's width";
    f.tap(overTheGap);
    EXPECT_TRUE(f.taps.empty());

    // A corner of the leaf's square frame, outside every outline.
    f.tap({205, 8});
    f.tap({392, 392});
    EXPECT_TRUE(f.taps.empty());
}

TEST(PetalRuntimeView, TappingTheCentreClosesAStickyPetalFromTheDeadZoneOnly)
{
    PetalFlowerContent content = flower(4);
    content.isSticky = true;
    content.selection = {std::nullopt, 0, true, std::nullopt};
    ViewFixture f(content);
    EXPECT_EQ(f.view.content().centerSubtitle(), "Click to close");
    f.tap({200, 200});
    EXPECT_EQ(f.closes, 1);

    content.selection = {1, 0, false, std::nullopt};
    content.subtitle = "Right";
    f.set(content);
    EXPECT_EQ(f.view.content().centerSubtitle(), "Right");
    f.tap({200, 200});
    EXPECT_EQ(f.closes, 1);

    content.isSticky = false;
    content.selection = {std::nullopt, 0, true, std::nullopt};
    f.set(content);
    f.tap({200, 200});
    EXPECT_EQ(f.closes, 1);
}

TEST(PetalRuntimeView, HighlightedLeafGrowsByTheHoverMagnificationOnASpring)
{
    PetalFlowerContent content = flower(6);  // outer leaves 0...3, inner 4 and 5
    ViewFixture f(content);
    EXPECT_DOUBLE_EQ(f.view.leafScale(0), 1);
    EXPECT_DOUBLE_EQ(f.view.leafScale(4), 0.72);
    EXPECT_FALSE(f.view.isAnimating());

    content.selection = {0, 0, false, std::nullopt};
    f.set(content);
    EXPECT_DOUBLE_EQ(f.view.leafScale(0), 1) << "the spring starts where the leaf was";
    f.clock.advance(0.05);
    EXPECT_GT(f.view.leafScale(0), 1);
    EXPECT_LT(f.view.leafScale(0), 1.45);
    EXPECT_TRUE(f.view.isAnimating());
    f.clock.advance(2);
    EXPECT_DOUBLE_EQ(f.view.leafScale(0), 1.45);
    EXPECT_FALSE(f.view.isAnimating());
    EXPECT_EQ(f.clock.pendingCount(), 0u) << "no frames are scheduled at rest";

    // Back in the dead zone the selected leaf is drawn like the others.
    content.selection.inDeadZone = true;
    f.set(content);
    f.clock.advance(2);
    EXPECT_DOUBLE_EQ(f.view.leafScale(0), 1);

    struct Case {
        double magnification;
        int leaf;
        double scale;
    };
    for (const Case& c : std::vector<Case>{{3, 1, 2}, {0.5, 1, 1}, {3, 4, 2 * 0.72}, {0.5, 4, 0.72}, {1.45, 5, 1.45 * 0.72}}) {
        SCOPED_TRACE(testing::Message() << c.magnification << " on leaf " << c.leaf);
        PetalFlowerContent lifted = flower(6);
        lifted.definition.appearance.hoverMagnification = c.magnification;
        lifted.selection = {c.leaf, 0, false, std::nullopt};
        ViewFixture g(lifted);
        EXPECT_NEAR(g.view.leafScale(c.leaf), c.scale, 1e-12);
    }
}

TEST(PetalRuntimeView, SplitBubblesFanInForTwoToSixEntries)
{
    auto splitFlower = [](int entries, std::optional<int> expanded) {
        PetalFlowerContent content = flower(4);
        std::vector<PetalEntry> list;
        for (int e = 0; e < entries; ++e) list.push_back(entryNamed("Entry " + std::to_string(e)));
        content.definition.leaves[1].module = PetalModule::collection(PetalModule::Kind::actionCollection, list);
        content.definition.leaves[1].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
        content.selection = {1, 0, false, std::nullopt};
        content.expandedSplitLeafIndex = expanded;
        return content;
    };

    ViewFixture f(splitFlower(3, std::nullopt));
    EXPECT_EQ(f.view.bubbleAppearance(0), std::nullopt);
    f.set(splitFlower(3, 1));
    ASSERT_TRUE(f.view.bubbleAppearance(2).has_value());
    EXPECT_DOUBLE_EQ(*f.view.bubbleAppearance(0), 0);
    f.clock.advance(0.04);
    // Each bubble starts 25 ms after the one before.
    EXPECT_GT(*f.view.bubbleAppearance(0), *f.view.bubbleAppearance(1));
    EXPECT_DOUBLE_EQ(*f.view.bubbleAppearance(2), 0);
    f.clock.advance(2);
    for (int e = 0; e < 3; ++e) EXPECT_DOUBLE_EQ(*f.view.bubbleAppearance(e), 1);
    EXPECT_EQ(f.view.bubbleAppearance(3), std::nullopt);

    // A tap on a bubble reaches no leaf beneath it.
    f.set([&] {
        PetalFlowerContent c = splitFlower(3, 1);
        c.interactive = true;
        return c;
    }());
    f.tap(at(135, 0.47 * 280 + 60));
    EXPECT_TRUE(f.taps.empty());

    // Closing the split takes the bubbles away.
    f.set(splitFlower(3, std::nullopt));
    EXPECT_EQ(f.view.bubbleAppearance(0), std::nullopt);
    f.clock.advance(2);
    EXPECT_FALSE(f.view.isAnimating());

    for (const auto& [entries, expanded] : std::vector<std::pair<int, int>>{{1, 1}, {7, 1}, {3, -1}, {3, 4}, {3, 0}}) {
        SCOPED_TRACE(testing::Message() << entries << " entries, leaf " << expanded);
        ViewFixture none(splitFlower(entries, expanded));
        EXPECT_EQ(none.view.bubbleAppearance(0), std::nullopt);
    }
}

TEST(PetalRuntimeView, APetalWithoutLeavesDrawsOnlyItsCentre)
{
    PetalFlowerContent content = flower(0);
    content.showBackdrop = true;
    content.definition.appearance.showBackingDisc = true;
    ViewFixture f(content);
    f.move(at(0, 100));
    EXPECT_EQ(f.hovers, (std::vector<std::optional<int>>{std::nullopt}));
    const QImage image = f.view.grab().toImage();
    EXPECT_FALSE(image.isNull());
    // A view smaller than 16 points draws no flower and does not fail.
    f.view.resize(12, 12);
    EXPECT_FALSE(f.view.grab().toImage().isNull());
}

TEST(PetalRuntimeView, ContentTakesTheSharedCurrentStyleUnlessGivenOne)
{
    const PetalFlowerContent content =
        PetalFlowerContent::make(petalWithLeaves(3), {std::nullopt, 0, true, std::nullopt}, "Centre", "");
    EXPECT_EQ(content.style, PetalStyleManager::shared().current());
    EXPECT_EQ(content.centerLabel, "Centre");
    EXPECT_FALSE(content.interactive);
    EXPECT_FALSE(content.expandedSplitLeafIndex.has_value());
}
