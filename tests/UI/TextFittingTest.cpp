#include "UI/TextFitting.h"

#include "UI/VTTheme.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

QStringList shownLines(const QString& text, const QFont& font, int width)
{
    // How a word-wrapping label lays the text out.
    QStringList lines;
    const QFontMetrics metrics(font);
    for (const QString& part : text.split(QChar::LineSeparator)) {
        const QRect r = metrics.boundingRect(QRect(0, 0, width, INT_MAX), Qt::TextWordWrap, part);
        EXPECT_LE(r.width(), width) << part.left(40).toStdString();
        lines << part;
    }
    return lines;
}

}  // namespace

// Text of any length or shape fits the lines it is given, and says with an
// ellipsis when it was cut: as a word-wrapping label's text, and broken into
// lines for plain text that nothing wraps again (a tool tip's, a toast's).
TEST(TextFitting, ClampsEveryKindOfTextToItsLines)
{
    const QFont font = VTTheme::systemFont(12);
    const QFontMetrics metrics(font);
    const int width = 200;
    struct Case {
        const char* what;
        QString text;
        int lines;
        bool cut;
    };
    const Case cases[] = {
        {"short", QStringLiteral("Live Set"), 2, false},
        {"empty", QString(), 2, false},
        {"a few lines of words", QStringLiteral("drums bass keys pads ").repeated(3), 6, false},
        {"words", QStringLiteral("drums bass keys pads ").repeated(40), 3, true},
        {"one unbroken word, one line", QString(400, QLatin1Char('W')), 1, true},
        {"one unbroken word, two lines", QString(400, QLatin1Char('W')), 2, true},
        {"a word and an unbroken one", QStringLiteral("Set ") + QString(400, QLatin1Char('m')), 2, true},
        {"hundreds of thousands of characters", QString(500000, QLatin1Char('x')), 2, true},
        {"hundreds of thousands of words", QStringLiteral("a b ").repeated(200000), 2, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString shown = TextFitting::clampToLines(c.text, font, width, c.lines);
        EXPECT_LE(TextFitting::lineCount(shown, font, width), c.lines);
        shownLines(shown, font, width);
        EXPECT_EQ(shown.endsWith(QChar(0x2026)), c.cut);
        if (!c.cut) {
            EXPECT_EQ(shown, c.text);
        }
        EXPECT_LT(shown.size(), 1000);
        EXPECT_LE(TextFitting::lineWidth(c.text, font, 4000), 4000);

        const QStringList lines = TextFitting::breakIntoLines(c.text, font, width, c.lines).split(QLatin1Char('\n'));
        EXPECT_LE(lines.size(), c.lines);
        if (c.lines > 1 && metrics.horizontalAdvance(c.text.left(1000)) > width) {
            EXPECT_GE(lines.size(), 2) << "broken where it was measured";
        }
        for (const QString& line : lines) EXPECT_LE(metrics.horizontalAdvance(line.trimmed()), width);
        EXPECT_EQ(lines.back().endsWith(QChar(0x2026)), c.cut);
        if (!c.cut) {
            EXPECT_EQ(lines.join(QString()), c.text);
        }
    }
}

TEST(TextFitting, NeverCutsACharacterInHalf)
{
    const QFont font = VTTheme::systemFont(12);
    QString notes;
    for (int i = 0; i < 100000; ++i) notes += QString::fromUtf8("\xF0\x9D\x84\x9E");  // a clef, outside the BMP
    for (int width : {1, 7, 120, 333}) {
        const QString shown = TextFitting::clampToLines(notes, font, width, 1);
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (shown.at(i).isHighSurrogate()) {
                ASSERT_LT(i + 1, shown.size()) << width;
                EXPECT_TRUE(shown.at(i + 1).isLowSurrogate()) << width;
                ++i;
            } else {
                EXPECT_FALSE(shown.at(i).isLowSurrogate()) << width;
            }
        }
    }
}

// A long name that fits no smaller size is left at its size: shrinking a
// text that could never fit would only make it unreadable sooner.
TEST(TextFitting, ShrinksOnlyWhatASmallerSizeMakesFit)
{
    QFont font = VTTheme::systemFont(12);
    font.setPixelSize(12);
    const QString fits = QStringLiteral("Evening set");
    EXPECT_EQ(TextFitting::shrinkToFit(fits, font, 300, 1, 0.8).pixelSize(), 12);
    const QString huge(300000, QLatin1Char('W'));
    EXPECT_EQ(TextFitting::shrinkToFit(huge, font, 300, 2, 0.8).pixelSize(), 10) << "down to the smallest it may";
}

