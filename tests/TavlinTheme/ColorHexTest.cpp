#include "TavlinTheme/Utilities/ColorHex.h"

#include <QString>

#include <gtest/gtest.h>

using namespace tavlin;

TEST(ColorHex, ReadsTheTextFormsTheLooksUse)
{
    struct Case {
        const char16_t* text;
        int red, green, blue, alpha;
    };
    const Case cases[] = {
        // Six digits, with or without "#", and three digits each doubled.
        {u"#FF8800", 255, 136, 0, 255},
        {u"FF8800", 255, 136, 0, 255},
        {u"F80", 255, 136, 0, 255},
        {u"abc", 0xAA, 0xBB, 0xCC, 255},
        // Eight digits: the first two are the opacity.
        {u"80FF0000", 255, 0, 0, 128},
        // Punctuation and spaces around the digits go; lower case is read.
        {u" #00ff00 ", 0, 255, 0, 255},
        {u"##AFCBEB;;", 0xAF, 0xCB, 0xEB, 255},
        // "0x" counts towards the length: eight characters, opacity 0.
        {u"0xFFFFFF", 255, 255, 255, 0},
        // Other lengths, the empty text included, give opaque white.
        {u"", 255, 255, 255, 255},
        {u"#", 255, 255, 255, 255},
        {u"12345", 255, 255, 255, 255},
        {u"1234567", 255, 255, 255, 255},
        {u"123456789", 255, 255, 255, 255},
        // The right length with nothing readable is 0: opaque black.
        {u"GGGGGG", 0, 0, 0, 255},
        {u"GGG", 0, 0, 0, 255},
        // Reading stops at the first character that is not a digit.
        {u"12G456", 0, 0, 0x12, 255},
        // Characters between the digits stay and count towards the length.
        {u"FF 880", 0, 0, 0xFF, 255},
        // Letters of other scripts are not trimmed and are not digits.
        {u"éFF880", 0, 0, 0, 255},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        const QColor color = colorFromHex(text);
        EXPECT_EQ(color, QColor(c.red, c.green, c.blue, c.alpha)) << text.toStdString();
        EXPECT_EQ(color.spec(), QColor::Rgb) << text.toStdString();
        // The exact form: each component exactly its value / 255.
        EXPECT_EQ(exactColorFromHex(text), (ExactColor{c.red / 255.0, c.green / 255.0, c.blue / 255.0, c.alpha / 255.0}))
            << text.toStdString();
    }
}

TEST(ColorHex, OpacityFactorsMultiply)
{
    const QColor base = colorFromHex(u"80FF0000");
    EXPECT_NEAR(withOpacity(base, 0.5).alphaF(), 128.0 / 255.0 * 0.5, 1e-4);
    EXPECT_EQ(withOpacity(base, 0.5).red(), 255);
    EXPECT_NEAR(withOpacity(withOpacity(QColor(Qt::white), 0.9), 0.8).alphaF(), 0.72, 1e-4);

    // Exact colours multiply in doubles: no 16-bit step in between.
    EXPECT_EQ(exactColorFromHex(u"FFFFFF").at(0.88).opacity, 0.88);
    EXPECT_EQ(exactColorFromHex(u"FFFFFF").at(0.9).at(0.8).opacity, 0.9 * 0.8);
    EXPECT_EQ(ExactColor::fromQColor(QColor(0x33, 0x66, 0x99, 0xCC)), (ExactColor{0.2, 0.4, 0.6, 0.8}));
}
