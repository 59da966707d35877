#include "ColorNotation.h"

#include "TavlinTheme/Looks/CanvasBackdropRecipe.h"
#include "TavlinTheme/Looks/LookCanvasBackdrop.h"
#include "TavlinTheme/Looks/LookCatalogue.h"
#include "TavlinTheme/Utilities/ColorHex.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

using namespace tavlin;
using test::sameColor;

namespace {

const QColor red = colorFromHex(u"FF0000");
const QColor green = colorFromHex(u"00FF00");
const QColor blue = colorFromHex(u"0000FF");
const QColor yellow = colorFromHex(u"FFFF00");
const QColor cyan = colorFromHex(u"00FFFF");

// The default look with canvas colours of its own.
Look lookWithOwnCanvas()
{
    Look::Canvas canvas;
    canvas.style = CanvasBackdropStyle::customGradient;
    canvas.solid = red;
    canvas.stop1 = green;
    canvas.stop2 = blue;
    canvas.stop3 = yellow;
    canvas.stop4 = cyan;
    return Look(TavlinLook().palette(), canvas);
}

}  // namespace

TEST(CanvasBackdrop, StyleTextsAreExact)
{
    struct Case {
        CanvasBackdropStyle style;
        const char* raw;
        const char* title;
    };
    const Case cases[] = {{CanvasBackdropStyle::themeSoftGradient, "themeSoftGradient", "Theme Gradient"},
                          {CanvasBackdropStyle::solid, "solid", "Solid"},
                          {CanvasBackdropStyle::customGradient, "customGradient", "Custom Gradient"}};
    ASSERT_EQ(allCanvasBackdropStyles.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(allCanvasBackdropStyles[i], cases[i].style);
        EXPECT_EQ(rawValue(cases[i].style), cases[i].raw);
        EXPECT_EQ(title(cases[i].style), cases[i].title);
        EXPECT_EQ(canvasBackdropStyleFromRawValue(cases[i].raw), cases[i].style);
    }
    EXPECT_FALSE(canvasBackdropStyleFromRawValue("Solid"));
    EXPECT_FALSE(canvasBackdropStyleFromRawValue(""));
    EXPECT_EQ(CanvasBackdropRecipe::styleKey, "canvasBackdropStyle");
    EXPECT_EQ(CanvasBackdropRecipe::stop4Key, "canvasBackgroundStop4");
}

TEST(CanvasBackdrop, ALooksOwnStopsDoNotChangeItsSoftGradient)
{
    const Look own = lookWithOwnCanvas();
    const QList<QColor> soft = own.canvasSoftGradientColors();
    ASSERT_EQ(soft.size(), 4);
    EXPECT_TRUE(sameColor(soft[0], "4E6578"));
    EXPECT_TRUE(sameColor(soft[1], "6B8AA3 at 0.8"));
    EXPECT_TRUE(sameColor(soft[2], "5A7A8E at 0.6"));
    EXPECT_TRUE(sameColor(soft[3], "AFCBEB at 0.08"));

    const CanvasBackdropOverlay recipe = own.canvasBackdropRecipeOverlay();
    EXPECT_EQ(recipe, (CanvasBackdropOverlay{CanvasBackdropStyle::themeSoftGradient, own.backgroundPrimary(), soft[0],
                                             soft[1], soft[2], soft[3]}));
    EXPECT_EQ(CanvasBackdropOverlay::from(own),
              (CanvasBackdropOverlay{CanvasBackdropStyle::customGradient, red, green, blue, yellow, cyan}));
}

TEST(CanvasBackdrop, WithStyleKeepsTheColours)
{
    const CanvasBackdropOverlay overlay{CanvasBackdropStyle::solid, red, green, blue, yellow, cyan};
    const CanvasBackdropOverlay changed = overlay.with(CanvasBackdropStyle::customGradient);
    EXPECT_EQ(changed.style, CanvasBackdropStyle::customGradient);
    EXPECT_EQ(changed.with(CanvasBackdropStyle::solid), overlay);
    EXPECT_NE(changed, overlay);
}

TEST(CanvasBackdrop, FillFollowsStyleAndOverlay)
{
    const TavlinLook look;
    const QList<QColor> soft = look.canvasSoftGradientColors();
    const CanvasBackdropOverlay overlay{CanvasBackdropStyle::themeSoftGradient, red, green, blue, yellow, cyan};
    struct Case {
        const char* what;
        LookCanvasBackdrop backdrop;
        QList<QColor> colors;
    };
    const Case cases[] = {
        {"no overlay", LookCanvasBackdrop(look), soft},
        {"soft gradient overlay ignores its colours", LookCanvasBackdrop(look, overlay), soft},
        {"solid overlay", LookCanvasBackdrop(look, overlay.with(CanvasBackdropStyle::solid)), {red}},
        {"custom overlay", LookCanvasBackdrop(look, overlay.with(CanvasBackdropStyle::customGradient)),
         {green, blue, yellow, cyan}},
        {"look's own custom canvas", LookCanvasBackdrop(lookWithOwnCanvas()), {green, blue, yellow, cyan}},
        {"solid overlay on a look with its own canvas",
         LookCanvasBackdrop(lookWithOwnCanvas(), CanvasBackdropOverlay{CanvasBackdropStyle::solid, cyan, red, red, red, red}),
         {cyan}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.backdrop.fill().colors, c.colors) << c.what;

    // A look without a canvas of its own shows the soft gradient's colours
    // under the custom style and its background under the solid style.
    const CanvasBackdropOverlay ownDefaults = CanvasBackdropOverlay::from(look);
    EXPECT_EQ(LookCanvasBackdrop(look, ownDefaults.with(CanvasBackdropStyle::customGradient)).fill().colors, soft);
    EXPECT_EQ(LookCanvasBackdrop(look, ownDefaults.with(CanvasBackdropStyle::solid)).fill().colors,
              QList<QColor>{look.backgroundPrimary()});
}

TEST(CanvasBackdrop, PaintsTheWholeCanvas)
{
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        LookCanvasBackdrop(TavlinLook(), CanvasBackdropOverlay{CanvasBackdropStyle::solid, red, red, red, red, red})
            .paint(painter, image.rect());
    }
    EXPECT_EQ(image.pixelColor(0, 0), red);
    EXPECT_EQ(image.pixelColor(39, 19), red);

    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        LookCanvasBackdrop(TavlinLook(),
                           CanvasBackdropOverlay{CanvasBackdropStyle::customGradient, red, red, green, blue, blue})
            .paint(painter, image.rect());
    }
    // Top-left starts at the first stop, bottom-right ends at the last.
    EXPECT_GT(image.pixelColor(0, 0).red(), 200);
    EXPECT_GT(image.pixelColor(39, 19).blue(), 200);
}
