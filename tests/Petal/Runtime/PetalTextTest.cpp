#include "Petal/Runtime/DirectionalSplitLeafLabel.h"
#include "Petal/Runtime/PetalLeafLabel.h"
#include "Petal/Runtime/PetalTextBlock.h"
#include "PetalFixture.h"

#include <QFontMetricsF>

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

TEST(PetalTextBlock, ShortTextKeepsItsSize)
{
    const PetalTextBlock block = PetalTextBlock::fit("Copy", QFont(), 12, 72, 1, 0.85);
    EXPECT_EQ(block.lines(), QStringList{"Copy"});
    EXPECT_EQ(block.fontSize(), 12);
    EXPECT_FALSE(block.truncated());
}

TEST(PetalTextBlock, LongTextShrinksThenWrapsThenTruncates)
{
    const QString text = "A label far too long for one narrow leaf of the flower";
    const PetalTextBlock one = PetalTextBlock::fit(text, QFont(), 12, 72, 1, 0.85);
    EXPECT_GE(one.fontSize(), 12 * 0.85 - 1e-9) << "never below the smallest scale";
    EXPECT_EQ(one.lines().size(), 1);
    EXPECT_TRUE(one.truncated());
    EXPECT_TRUE(one.lines().front().endsWith(QChar(0x2026)));
    EXPECT_LE(QFontMetricsF(one.font()).horizontalAdvance(one.lines().front()), 72 + 0.5);

    const PetalTextBlock three = PetalTextBlock::fit(text, QFont(), 13.8, 110, 3, 0.7);
    EXPECT_LE(three.lines().size(), 3);
    EXPECT_GE(three.lines().size(), 2);
    for (const QString& line : three.lines()) EXPECT_LE(QFontMetricsF(three.font()).horizontalAdvance(line), 110 + 0.5);

    // A single line cuts the text itself, not its wrapped pieces.
    const PetalTextBlock hyphen = PetalTextBlock::fit("Down-Right-Down-Left", QFont(), 12, 72, 1, 0.85);
    EXPECT_TRUE(hyphen.lines().front().startsWith("Down-Ri")) << hyphen.lines().front().toStdString();
    EXPECT_FALSE(hyphen.lines().front().contains(QLatin1Char(' '))) << hyphen.lines().front().toStdString();

    // A single word wider than the line shrinks before it is cut.
    const PetalTextBlock word = PetalTextBlock::fit("Supercalifragilistic", QFont(), 14, 100, 2, 0.6);
    EXPECT_LT(word.fontSize(), 14);
}

TEST(PetalLeafLabel, ShowsTheEntryScrolledToWhileHighlighted)
{
    PetalLeaf leaf;
    leaf.label = "Folders";
    leaf.module = PetalModule::collection(PetalModule::Kind::folderCollection,
                                          {entryNamed("Downloads"), entryNamed("Documents"), entryNamed("Desktop")});
    const PetalAppearance a;
    const PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
    struct Case {
        bool highlighted;
        int entry;
        std::string title;
    };
    for (const Case& c : std::vector<Case>{{false, 1, "Folders"}, {true, 1, "Documents"}, {true, -4, "Downloads"},
                                           {true, 9, "Desktop"}}) {
        EXPECT_EQ(PetalLeafLabel::of(leaf, 0, 5, c.highlighted, c.entry, a, style).title, c.title) << c.entry;
    }
    PetalLeaf empty;
    empty.label = "Nothing";
    EXPECT_EQ(PetalLeafLabel::of(empty, 0, 5, true, 0, a, style).title, "Nothing");

    const PetalLeafLabel rest = PetalLeafLabel::of(leaf, 2, 8, false, 0, a, style);
    const PetalLeafLabel lit = PetalLeafLabel::of(leaf, 2, 8, true, 0, a, style);
    EXPECT_EQ(rest.symbolName, "arrow.right");
    EXPECT_EQ(rest.symbolSize, 14);
    EXPECT_NEAR(lit.symbolSize, 17.5, 1e-12);
    EXPECT_NEAR(lit.fontSize, 13.8, 1e-12);
    EXPECT_EQ(rest.maxLines, 1);
    EXPECT_EQ(lit.maxLines, 3);
    EXPECT_EQ(rest.maxWidth, 72);
    EXPECT_EQ(lit.maxWidth, 110);
    EXPECT_EQ(rest.minimumScale, 0.85);
    EXPECT_EQ(lit.minimumScale, 0.7);
    EXPECT_EQ(rest.color, style.labelColor);
    leaf.symbolName = "folder";
    EXPECT_EQ(PetalLeafLabel::of(leaf, 2, 8, false, 0, a, style).symbolName, "folder");
}

TEST(DirectionalSplitLeafLabel, SizesFollowTheBubble)
{
    struct Case {
        double diameter;
        DirectionalSplitLeafLabel::Metrics metrics;
    };
    for (const Case& c : std::vector<Case>{{204, {44.88, 32.64, 24.48, 265.2}}, {40, {13, 10, 8, 70}}}) {
        const DirectionalSplitLeafLabel label{entryNamed("Copy"), false, PetalFlowerStyle::spotlightGlass(), c.diameter};
        const auto m = label.metrics();
        EXPECT_NEAR(m.symbolSize, c.metrics.symbolSize, 1e-9);
        EXPECT_NEAR(m.nameSize, c.metrics.nameSize, 1e-9);
        EXPECT_NEAR(m.subtitleSize, c.metrics.subtitleSize, 1e-9);
        EXPECT_NEAR(m.maxWidth, c.metrics.maxWidth, 1e-9);
    }
    EXPECT_EQ((DirectionalSplitLeafLabel{entryNamed("Copy"), false, {}, 100}.symbolName()), "circle.fill");
    EXPECT_EQ((DirectionalSplitLeafLabel{entryNamed("Copy", "doc"), false, {}, 100}.symbolName()), "doc");
}
