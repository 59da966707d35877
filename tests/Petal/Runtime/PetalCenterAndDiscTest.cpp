#include "Petal/Runtime/PetalBackingDisc.h"
#include "Petal/Runtime/PetalCenterSkin.h"

#include <gtest/gtest.h>

#include <vector>

using namespace vantrel;

namespace {

PetalFlowerStyle testStyle()
{
    PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
    style.selectedFill = {0.2, 0.4, 0.9, 0.5};
    style.selectedStroke = {1, 1, 1, 0.75};
    style.petalStroke = {0.9, 0.9, 0.9, 0.3};
    style.centerFill = {0.1, 0.1, 0.12, 0.8};
    return style;
}

PetalCenterSkin centre(double deadZone, double labelFontSize = 12)
{
    PetalAppearance a;
    a.labelFontSize = labelFontSize;
    return {a, testStyle(), "Label", "Subtitle", deadZone, false};
}

}  // namespace

TEST(PetalCenterSkin, SizesFollowTheDeadZoneAndLabelSize)
{
    struct Case {
        double deadZone, labelFontSize;
        PetalCenterSkin::Metrics metrics;
    };
    for (const Case& c : std::vector<Case>{{64, 12, {64, 11.52, 8.96, 11.52, 5.12, 7.68, 7.68}},
                                           {0, 12, {16, 9, 8, 10, 4, 4, 4}},
                                           {10, 12, {16, 9, 8, 10, 4, 4, 4}},
                                           {16, 12, {16, 9, 8, 10, 4, 4, 4}},
                                           {40, 12, {40, 9, 8, 10, 4, 4.8, 4.8}},
                                           {200, 12, {200, 12, 10, 36, 16, 24, 24}},
                                           {64, 6, {64, 9, 8, 11.52, 5.12, 7.68, 7.68}}}) {
        SCOPED_TRACE(testing::Message() << "dead zone " << c.deadZone << ", label " << c.labelFontSize);
        const PetalCenterSkin::Metrics m = centre(c.deadZone, c.labelFontSize).metrics();
        EXPECT_DOUBLE_EQ(m.diameter, c.metrics.diameter);
        EXPECT_NEAR(m.labelSize, c.metrics.labelSize, 1e-12);
        EXPECT_NEAR(m.subtitleSize, c.metrics.subtitleSize, 1e-12);
        EXPECT_NEAR(m.closeSymbolSize, c.metrics.closeSymbolSize, 1e-12);
        EXPECT_NEAR(m.margin, c.metrics.margin, 1e-12);
        EXPECT_NEAR(m.neonWideStroke, c.metrics.neonWideStroke, 1e-12);
        EXPECT_NEAR(m.neumorphicInset, c.metrics.neumorphicInset, 1e-12);
    }
}

TEST(PetalCenterSkin, ColorsAndTheirFallBacks)
{
    const PetalCenterSkin::Colors plain = centre(64).colors();
    EXPECT_EQ(plain.accent, testStyle().selectedFill);
    EXPECT_NEAR(plain.secondary.opacity, 0.5 * 0.8, 1e-12);
    EXPECT_EQ(plain.glow, testStyle().selectedStroke);
    EXPECT_EQ(plain.dottedStroke, testStyle().petalStroke) << "not the selected fill, no opacity factor";
    EXPECT_EQ(plain.dropShadowColor, (PetalColorRGB{0, 0, 0, 0.28}));

    PetalCenterSkin branded = centre(64);
    branded.appearance.accentColor = PetalColorRGB{1, 0, 0, 0.8};
    branded.appearance.brandSecondary = PetalColorRGB{0, 1, 0, 0.6};
    const PetalCenterSkin::Colors c = branded.colors();
    EXPECT_EQ(c.secondary, (PetalColorRGB{0, 1, 0, 0.6})) << "replaced outright, without the 0.8";
    EXPECT_NEAR(c.dottedStroke.opacity, 0.8 * 0.55, 1e-12);

    // Flora's middle colour and space's: the secondary at 0.35 and 0.3.
    PetalCenterSkin flora = centre(64);
    flora.appearance.surfaceStyle = PetalSurfaceStyle::flora;
    EXPECT_NEAR(flora.recipe().layers[0].paint.gradient.colors[1].opacity, 0.5 * 0.28, 1e-12);
    EXPECT_NEAR(flora.recipe().layers[0].paint.gradient.endRadius, 32, 1e-12);
    PetalCenterSkin space = centre(64);
    space.appearance.surfaceStyle = PetalSurfaceStyle::space;
    EXPECT_NEAR(space.recipe().layers[1].paint.gradient.colors[1].opacity, 0.5 * 0.24, 1e-12);
}

TEST(PetalCenterSkin, GlowShowsOnNeonOnlyAndTheDropShadowIsSofter)
{
    for (PetalSurfaceStyle surface : PetalSurfaceStyles::allCases()) {
        SCOPED_TRACE(PetalSurfaceStyles::rawValue(surface));
        PetalCenterSkin skin = centre(64);
        skin.appearance.surfaceStyle = surface;
        skin.appearance.glowOpacity = 0.4;
        skin.appearance.shadowRadius = 10;
        const PetalSkinRecipe r = skin.recipe();
        ASSERT_EQ(r.shadows.size(), 2u);
        EXPECT_NEAR(r.shadows[0].color.opacity, surface == PetalSurfaceStyle::neon ? 0.75 * 0.4 : 0, 1e-12);
        EXPECT_EQ(r.shadows[0].radius, 12);
        EXPECT_NEAR(r.shadows[1].radius, 7, 1e-12);
        EXPECT_EQ(r.usesMaterial(), surface == PetalSurfaceStyle::glass);
    }
    // The neon wide stroke and the neumorphic inset follow the diameter.
    PetalCenterSkin neon = centre(200);
    neon.appearance.surfaceStyle = PetalSurfaceStyle::neon;
    EXPECT_EQ(neon.recipe().layers[1].width, 24);
    PetalCenterSkin neumorphic = centre(64);
    neumorphic.appearance.surfaceStyle = PetalSurfaceStyle::neumorphic;
    EXPECT_NEAR(neumorphic.recipe().layers[1].inset, 7.68, 1e-12);
    EXPECT_EQ(neumorphic.recipe().layers[0].shadows.size(), 2u);
}

TEST(PetalBackingDisc, SizesBlurAndColors)
{
    struct Case {
        double flower;
        double disc;
    };
    for (const Case& c : std::vector<Case>{{320, 294.4}, {284, 261.28}}) {
        const PetalBackingDisc disc{PetalSurfaceStyle::flora, {}, testStyle(), 0.92 * c.flower};
        EXPECT_NEAR(disc.diameter, c.disc, 1e-9);
        EXPECT_NEAR(disc.recipe().layers[0].paint.gradient.endRadius, c.disc / 2, 1e-9);
    }

    struct BlurCase {
        PetalSurfaceStyle surface;
        bool usesMaterial;
        double blur;
    };
    for (const BlurCase& c : std::vector<BlurCase>{{PetalSurfaceStyle::glass, true, 0.5},
                                                   {PetalSurfaceStyle::glass, false, 0},
                                                   {PetalSurfaceStyle::neon, true, 0},
                                                   {PetalSurfaceStyle::minimal, true, 0}}) {
        PetalFlowerStyle style = testStyle();
        style.usesMaterial = c.usesMaterial;
        const PetalBackingDisc disc{c.surface, {}, style, 300};
        EXPECT_EQ(disc.recipe().blur, c.blur);
        EXPECT_EQ(disc.recipe().opacity, 0.92);
        EXPECT_TRUE(disc.recipe().shadows.empty()) << "no shadow or glow of its own";
    }

    // Secondary at 0.7: flora's first colour 0.245, space's middle 0.084,
    // vintage's lower 0.21 of the selected fill's alpha (0.5 here).
    auto colorOf = [](PetalSurfaceStyle surface, std::size_t layer, std::size_t stop) {
        return PetalBackingDisc{surface, {}, testStyle(), 300}.recipe().layers[layer].paint.gradient.colors[stop].opacity;
    };
    EXPECT_NEAR(colorOf(PetalSurfaceStyle::flora, 0, 0), 0.5 * 0.245, 1e-12);
    EXPECT_NEAR(colorOf(PetalSurfaceStyle::space, 1, 1), 0.5 * 0.084, 1e-12);
    EXPECT_NEAR(colorOf(PetalSurfaceStyle::vintage, 0, 1), 0.5 * 0.21, 1e-12);

    PetalAppearance branded;
    branded.brandSecondary = PetalColorRGB{0, 1, 0, 0.6};
    EXPECT_EQ((PetalBackingDisc{PetalSurfaceStyle::flora, branded, testStyle(), 300}.colors().secondary),
              (PetalColorRGB{0, 1, 0, 0.6}));

    // The disc draws the surface it is given, not the appearance's own.
    PetalAppearance neonLook;
    neonLook.surfaceStyle = PetalSurfaceStyle::neon;
    const PetalBackingDisc dotted{PetalSurfaceStyle::dotted, neonLook, testStyle(), 300};
    EXPECT_EQ(dotted.recipe().layers[1].dash, (std::vector<double>{6, 6}));

    // A tiny disc keeps its size.
    EXPECT_EQ((PetalBackingDisc{PetalSurfaceStyle::glass, {}, testStyle(), 8}.diameter), 8);
}
