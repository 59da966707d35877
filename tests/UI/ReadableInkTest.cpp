#include "UI/ReadableInk.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

QColor grey(int level) { return QColor(level, level, level); }

TEST(ReadableInkTest, LuminanceAndContrastFollowTheWcagFormulas)
{
    EXPECT_DOUBLE_EQ(ReadableInk::luminance(Qt::black), 0);
    EXPECT_DOUBLE_EQ(ReadableInk::luminance(Qt::white), 1);
    EXPECT_NEAR(ReadableInk::luminance(QColor(0, 122, 255)), 0.2114, 1e-3);
    EXPECT_NEAR(ReadableInk::luminance(QColor(255, 0, 0)), 0.2126, 1e-6);
    EXPECT_DOUBLE_EQ(ReadableInk::luminance(QColor(255, 255, 255, 0)), 1) << "opacity is left aside";

    EXPECT_DOUBLE_EQ(ReadableInk::contrast(Qt::white, Qt::black), 21);
    EXPECT_DOUBLE_EQ(ReadableInk::contrast(Qt::black, Qt::white), 21);
    EXPECT_DOUBLE_EQ(ReadableInk::contrast(grey(119), grey(119)), 1);
    EXPECT_NEAR(ReadableInk::contrast(Qt::white, QColor(0, 122, 255)), 4.02, 0.01);
}

TEST(ReadableInkTest, CompositePaintsTheFillWithItsOpacityOverTheBackdrop)
{
    EXPECT_EQ(ReadableInk::composite(QColor(10, 20, 30), Qt::white), QColor(10, 20, 30));
    EXPECT_EQ(ReadableInk::composite(QColor(0, 0, 0, 0), QColor(40, 50, 60)), QColor(40, 50, 60));
    const QColor half = ReadableInk::composite(QColor::fromRgbF(1, 1, 1, 0.5f), Qt::black);
    EXPECT_NEAR(half.redF(), 0.5, 0.01);
    EXPECT_EQ(half.alpha(), 255);
}

TEST(ReadableInkTest, TheInkThatContrastsMoreIsChosen)
{
    const struct {
        const char* what;
        QColor fill;
        QColor backdrop;
        QColor ink;
    } cases[] = {
        {"white accent", Qt::white, Qt::black, Qt::black},
        {"black fill", Qt::black, Qt::white, Qt::white},
        {"blue accent, where white reads only 4.0:1", QColor(0, 122, 255), Qt::black, Qt::black},
        {"dark panel", grey(30), Qt::black, Qt::white},
        {"grey just past the middle", grey(119), Qt::black, Qt::black},
        {"grey just before the middle", grey(116), Qt::black, Qt::white},
        {"faint white over a dark panel", QColor(255, 255, 255, 51), grey(21), Qt::white},
        {"faint white over a light panel", QColor(255, 255, 255, 51), grey(230), Qt::black},
        {"clear fill over a light panel", QColor(0, 0, 0, 0), Qt::white, Qt::black},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ReadableInk::on(c.fill, c.backdrop), c.ink);
    }
}

// Black or white, whichever contrasts more, reads at least 4.58:1 on any fill.
TEST(ReadableInkTest, TheChosenInkReadsOnEveryFill)
{
    for (int red = 0; red < 256; red += 15)
        for (int green = 0; green < 256; green += 15)
            for (int blue = 0; blue < 256; blue += 15) {
                const QColor fill(red, green, blue);
                ASSERT_GE(ReadableInk::contrast(ReadableInk::on(fill, Qt::black), fill), 4.58)
                    << fill.name().toStdString();
            }
}

}  // namespace
