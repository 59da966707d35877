#include "UI/Canvas/CardTextCache.h"

#include "UI/Canvas/CanvasLook.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QRawFont>
#include <QStaticText>

#include <gtest/gtest.h>

#include <vector>

using namespace vantrel;

namespace {

// The size a card text had when it was a QStaticText that wrapped within
// `width` only when its advance was wider: card geometry must not move.
QSizeF staticTextSize(const QString& text, const QFont& font, double width)
{
    QStaticText out(text);
    out.setTextFormat(Qt::PlainText);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    out.setTextOption(option);
    if (QFontMetricsF(font).horizontalAdvance(text) > width) out.setTextWidth(width);
    out.prepare(QTransform(), font);
    return out.size();
}

TEST(CardTextCacheTest, CardTextsKeepTheSizeTheyHadAsStaticText)
{
    CardTextCache::clear();
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const QString texts[] = {
        QStringLiteral("Pad 1"),
        QStringLiteral("Type a greeting that needs two lines"),
        QStringLiteral("A rather long action name that wraps over several lines of the card's header row"),
        QStringLiteral("Averyveryverylongwordwithoutanyspacesthatmustbreakanywhere"),
        QStringLiteral("Trailing spaces count for the advance   "),
        QStringLiteral("Ünïcode 🎹 with an emoji"),
        QStringLiteral("Type: Hello↵World, this is a longe"),
        QStringLiteral("Iter 3 • Delay 1.25s"),
        QStringLiteral("Two\u2028lines"),
        QStringLiteral(" "),
        QString(),
    };
    for (const QFont& font : {look.fontBody, look.summaryFont}) {
        for (const double width : {1.0, 60.0, 152.5, 196.0}) {
            for (const QString& text : texts) {
                const QSizeF expected = staticTextSize(text, font, width);
                // Twice: laid out, then from the cache.
                for (int pass = 0; pass < 2; ++pass) {
                    const NodeCardLayout::TextItem item = CardTextCache::wrapped(text, font, width);
                    EXPECT_EQ(item.size, expected) << text.toStdString() << " within " << width;
                    if (!text.trimmed().isEmpty()) {
                        EXPECT_FALSE(item.glyphs.isEmpty()) << text.toStdString();
                    }
                }
            }
        }
        // One line however long.
        const QString longText = texts[2];
        QStaticText unwrapped(longText);
        unwrapped.setTextFormat(Qt::PlainText);
        unwrapped.prepare(QTransform(), font);
        EXPECT_EQ(CardTextCache::line(longText, font).size, unwrapped.size());
    }
}

// Texts laid out together on worker threads are those laid out one by one
// on this thread: the same glyphs, at the same places, in the same fonts,
// and the same size. Texts with glyphs from fallback fonts are included.
TEST(CardTextCacheTest, TextsLaidOutTogetherAreThoseLaidOutOneByOne)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const QString kinds[] = {
        QStringLiteral("Pad %1"),
        QStringLiteral("Type a greeting that needs two lines, number %1"),
        QStringLiteral("Averyveryverylongwordwithoutanyspaces%1thatmustbreakanywhere"),
        QStringLiteral("Ünïcode 🎹 with an emoji %1"),
        QStringLiteral("漢字のタイトル %1"),
        QStringLiteral("Trailing spaces %1   "),
        QStringLiteral("Two\u2028lines %1"),
    };
    std::vector<CardTextCache::Request> requests;
    for (int i = 0; i < 40; ++i)
        for (const QString& kind : kinds) {
            requests.push_back({kind.arg(i), &look.fontBody, 150.0 + i % 3});
            requests.push_back({kind.arg(i), &look.summaryFont, 196.0});
        }
    CardTextCache::clear();
    CardTextCache::prepare(requests);
    std::vector<NodeCardLayout::TextItem> together;
    for (const auto& r : requests) together.push_back(CardTextCache::wrapped(r.text, *r.font, r.width));
    CardTextCache::clear();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        const auto& r = requests[i];
        const NodeCardLayout::TextItem alone = CardTextCache::wrapped(r.text, *r.font, r.width);
        const std::string name = r.text.toStdString();
        EXPECT_EQ(together[i].size, alone.size) << name;
        ASSERT_EQ(together[i].glyphs.size(), alone.glyphs.size()) << name;
        for (qsizetype k = 0; k < alone.glyphs.size(); ++k) {
            const QGlyphRun &a = together[i].glyphs[k], &b = alone.glyphs[k];
            EXPECT_EQ(a.glyphIndexes(), b.glyphIndexes()) << name;
            EXPECT_EQ(a.positions(), b.positions()) << name;
            EXPECT_TRUE(a.rawFont() == b.rawFont()) << name << ": " << a.rawFont().familyName().toStdString();
        }
    }
}

}  // namespace
