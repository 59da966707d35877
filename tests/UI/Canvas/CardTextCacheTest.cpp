#include "UI/Canvas/CardTextCache.h"

#include "UI/Canvas/CanvasLook.h"

#include <QFontMetricsF>
#include <QStaticText>

#include <gtest/gtest.h>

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
                    if (!text.trimmed().isEmpty()) EXPECT_FALSE(item.glyphs.isEmpty()) << text.toStdString();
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

}  // namespace
