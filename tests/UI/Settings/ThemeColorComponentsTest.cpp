#include "UI/Settings/ThemeColorComponents.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

namespace C = ThemeColorComponents;

TEST(ThemeColorComponents, ComponentTextIsTimes255CutTowardsZero)
{
    const std::pair<double, const char*> cases[] = {
        {0.3, "76"}, {30.0 / 255, "30"}, {1.0, "255"}, {0.0, "0"}, {-0.001, "0"}, {1.5, "382"}, {-0.2, "-51"},
    };
    for (const auto& [component, text] : cases) EXPECT_EQ(C::componentText(component), QString::fromLatin1(text));
    // Every whole number stored comes back as itself.
    for (int n = 0; n <= 255; ++n) EXPECT_EQ(C::componentText(C::componentFromEntered(n)), QString::number(n));
}

TEST(ThemeColorComponents, EnteredNumbersAreLimited)
{
    EXPECT_EQ(C::componentFromEntered(300), 1.0);
    EXPECT_EQ(C::componentFromEntered(-5), 0.0);
    EXPECT_EQ(C::componentFromEntered(76), 76.0 / 255);
    EXPECT_EQ(C::opacityFromEntered(1.7), 1.0);
    EXPECT_EQ(C::opacityFromEntered(-0.3), 0.0);
    EXPECT_EQ(C::opacityText(0.25), QStringLiteral("0.25"));
    EXPECT_EQ(C::opacityText(1), QStringLiteral("1.00"));
}

TEST(ThemeColorComponents, PickedColoursBecomeSrgbComponents)
{
    struct Case {
        const char* what;
        QColor picked;
    };
    const Case cases[] = {
        {"rgb", QColor(10, 20, 30)},
        {"hsv", QColor::fromHsvF(0.5f, 0.5f, 0.5f, 0.4f)},
        {"hsl", QColor::fromHslF(0.1f, 0.9f, 0.3f)},
        {"cmyk", QColor::fromCmykF(0.2f, 0.4f, 0.6f, 0.1f)},
        {"extended", QColor::fromRgbF(1.5f, -0.2f, 0.5f, 1.0f)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto rgb = C::fromPicked(c.picked);
        const QColor expected = c.picked.toRgb();
        EXPECT_DOUBLE_EQ(rgb.red, expected.redF());
        EXPECT_DOUBLE_EQ(rgb.green, expected.greenF());
        EXPECT_DOUBLE_EQ(rgb.blue, expected.blueF());
        EXPECT_DOUBLE_EQ(rgb.opacity, expected.alphaF());
        for (double v : {rgb.red, rgb.green, rgb.blue, rgb.opacity}) {
            EXPECT_GE(v, 0.0);
            EXPECT_LE(v, 1.0);
        }
    }
    // A colour without an opacity of its own is opaque; no colour at all is black.
    EXPECT_EQ(C::fromPicked(QColor(10, 20, 30)).opacity, 1.0);
    const auto none = C::fromPicked(QColor());
    EXPECT_EQ(none, (C::ColorRGB{0, 0, 0, 1}));
}

}  // namespace
}  // namespace vantrel
