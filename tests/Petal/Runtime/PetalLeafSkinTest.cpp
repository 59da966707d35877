#include "Petal/Runtime/PetalLeafSkin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

using namespace vantrel;
using Kind = PetalSkinLayer::Kind;

namespace {

const PetalColorRGB red{1, 0, 0, 0.8};
const PetalColorRGB green{0, 1, 0, 0.6};
const PetalColorRGB blue{0, 0, 1, 0.5};
const PetalColorRGB grey{0.5, 0.5, 0.5, 1};

PetalFlowerStyle testStyle()
{
    PetalFlowerStyle style = PetalFlowerStyle::spotlightGlass();
    style.petalFill = {0.1, 0.1, 0.1, 0.7};
    style.petalStroke = {0.9, 0.9, 0.9, 0.3};
    style.selectedFill = {0.2, 0.4, 0.9, 0.5};
    style.selectedStroke = {1, 1, 1, 0.75};
    return style;
}

PetalLeafSkin skin(PetalSurfaceStyle surface, bool selected, PetalAppearance appearance = {})
{
    return {PetalLeafShape{}, surface, testStyle(), appearance, selected};
}

void expectColor(const PetalColorRGB& actual, const PetalColorRGB& expected)
{
    EXPECT_DOUBLE_EQ(actual.red, expected.red);
    EXPECT_DOUBLE_EQ(actual.green, expected.green);
    EXPECT_DOUBLE_EQ(actual.blue, expected.blue);
    EXPECT_NEAR(actual.opacity, expected.opacity, 1e-12);
}

std::vector<double> strokeWidths(const PetalSkinRecipe& r)
{
    std::vector<double> widths;
    for (const PetalSkinLayer& l : r.layers)
        if (l.kind == Kind::stroke) widths.push_back(l.width);
    return widths;
}

}  // namespace

TEST(PetalLeafSkin, ColorRolesWithoutOptionalColors)
{
    const PetalFlowerStyle style = testStyle();
    struct Case {
        bool selected;
        PetalColorRGB fill, stroke;
    };
    for (const Case& c : {Case{false, style.petalFill, style.petalStroke}, Case{true, style.selectedFill, style.selectedStroke}}) {
        SCOPED_TRACE(c.selected);
        PetalAppearance a;
        a.shadowOpacity = 0.28;
        const PetalLeafSkin::Colors roles = skin(PetalSurfaceStyle::glass, c.selected, a).colors();
        expectColor(roles.fill, c.fill);
        expectColor(roles.stroke, c.stroke);
        expectColor(roles.accent, style.selectedFill);  // for unselected leaves too
        expectColor(roles.secondary, {0.2, 0.4, 0.9, 0.5 * 0.85});
        expectColor(roles.tertiary, {0.2, 0.4, 0.9, 0.5 * 0.6375});
        expectColor(roles.glow, style.selectedStroke);
        expectColor(roles.dropShadowColor, {0, 0, 0, 0.28});
    }
}

TEST(PetalLeafSkin, ColorRolesWithOptionalColors)
{
    struct Case {
        const char* name;
        PetalAppearance appearance;
        PetalColorRGB accent, secondary, tertiary, glow, shadow;
    };
    const PetalColorRGB selectedFill = testStyle().selectedFill;
    const PetalColorRGB selectedStroke = testStyle().selectedStroke;
    const std::vector<Case> cases{
        {"accent", PetalAppearance{.accentColor = red}, red, {1, 0, 0, 0.8 * 0.85}, {1, 0, 0, 0.8 * 0.6375}, selectedStroke, {0, 0, 0, 0.28}},
        {"secondary", PetalAppearance{.brandSecondary = green}, selectedFill, green, {0, 1, 0, 0.6 * 0.75}, selectedStroke, {0, 0, 0, 0.28}},
        {"tertiary", PetalAppearance{.brandTertiary = blue}, selectedFill, {0.2, 0.4, 0.9, 0.425}, blue, selectedStroke, {0, 0, 0, 0.28}},
        {"glow", PetalAppearance{.glowColor = grey}, selectedFill, {0.2, 0.4, 0.9, 0.425}, {0.2, 0.4, 0.9, 0.31875}, grey, {0, 0, 0, 0.28}},
        {"shadow", PetalAppearance{.shadowOpacity = 0.5, .shadowColor = red}, selectedFill, {0.2, 0.4, 0.9, 0.425},
         {0.2, 0.4, 0.9, 0.31875}, selectedStroke, {1, 0, 0, 0.4}},
        {"no shadow", PetalAppearance{.shadowOpacity = 0, .shadowColor = red}, selectedFill, {0.2, 0.4, 0.9, 0.425},
         {0.2, 0.4, 0.9, 0.31875}, selectedStroke, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PetalLeafSkin::Colors roles = skin(PetalSurfaceStyle::glass, false, c.appearance).colors();
        expectColor(roles.accent, c.accent);
        expectColor(roles.secondary, c.secondary);
        expectColor(roles.tertiary, c.tertiary);
        expectColor(roles.glow, c.glow);
        expectColor(roles.dropShadowColor, c.shadow);
    }
}

TEST(PetalLeafSkin, EachSurfaceDrawsItsOwnLayers)
{
    // What tells each surface apart: its layer kinds and outer shadows.
    struct Case {
        PetalSurfaceStyle surface;
        std::size_t layersUnselected, layersSelected, shadows;
    };
    for (const Case& c : std::vector<Case>{{PetalSurfaceStyle::glass, 5, 5, 2},
                                           {PetalSurfaceStyle::neon, 7, 8, 4},
                                           {PetalSurfaceStyle::flora, 5, 5, 2},
                                           {PetalSurfaceStyle::neumorphic, 3, 5, 4},
                                           {PetalSurfaceStyle::space, 6, 6, 3},
                                           {PetalSurfaceStyle::dotted, 4, 5, 1},
                                           {PetalSurfaceStyle::minimal, 2, 2, 1},
                                           {PetalSurfaceStyle::vintage, 4, 4, 2}}) {
        SCOPED_TRACE(PetalSurfaceStyles::rawValue(c.surface));
        const PetalSkinRecipe off = skin(c.surface, false).recipe();
        const PetalSkinRecipe on = skin(c.surface, true).recipe();
        EXPECT_EQ(off.layers.size(), c.layersUnselected);
        EXPECT_EQ(on.layers.size(), c.layersSelected);
        EXPECT_EQ(off.shadows.size(), c.shadows);
        EXPECT_EQ(on.shadows.size(), c.shadows);
        EXPECT_EQ(off.usesMaterial(), c.surface == PetalSurfaceStyle::glass);
        // Every surface ends with the drop shadow.
        EXPECT_EQ(off.shadows.back(), skin(c.surface, false).dropShadow());
    }
    const auto patterns = [](PetalSurfaceStyle surface) {
        std::set<PetalSkinPattern> found;
        for (const PetalSkinLayer& l : skin(surface, false).recipe().layers)
            if (l.kind == Kind::pattern) found.insert(l.pattern);
        return found;
    };
    EXPECT_EQ(patterns(PetalSurfaceStyle::space), std::set<PetalSkinPattern>{PetalSkinPattern::starField});
    EXPECT_EQ(patterns(PetalSurfaceStyle::dotted), std::set<PetalSkinPattern>{PetalSkinPattern::dotGrid});
    EXPECT_TRUE(patterns(PetalSurfaceStyle::glass).empty());
}

TEST(PetalLeafSkin, StrokeWidthZeroKeepsOnlyTheFixedAndFlooredStrokes)
{
    PetalAppearance a;
    a.strokeWidth = 0;
    struct Case {
        PetalSurfaceStyle surface;
        bool selected;
        std::vector<double> widths;
    };
    for (const Case& c : std::vector<Case>{{PetalSurfaceStyle::glass, false, {0.8, 0}},
                                           {PetalSurfaceStyle::neon, true, {0, 0, 0, 0, 1}},
                                           {PetalSurfaceStyle::flora, false, {0.7, 0}},
                                           {PetalSurfaceStyle::neumorphic, false, {0.7}},
                                           {PetalSurfaceStyle::space, false, {0, 0}},
                                           {PetalSurfaceStyle::dotted, true, {0, 0}},
                                           {PetalSurfaceStyle::minimal, false, {1}},
                                           {PetalSurfaceStyle::vintage, false, {1, 0}}}) {
        SCOPED_TRACE(PetalSurfaceStyles::rawValue(c.surface));
        EXPECT_EQ(strokeWidths(skin(c.surface, c.selected, a).recipe()), c.widths);
    }
    // With the default 1.2 the widths scale.
    EXPECT_EQ(strokeWidths(skin(PetalSurfaceStyle::glass, true).recipe()), (std::vector<double>{0.8, 1.2 * 1.6}));
    EXPECT_EQ(strokeWidths(skin(PetalSurfaceStyle::minimal, true).recipe()), (std::vector<double>{1.2}));
}

TEST(PetalLeafSkin, NeonIntensityHasAFloorButNoCeiling)
{
    auto firstLayerOpacity = [](double intensity) {
        PetalAppearance a;
        a.animationIntensity = intensity;
        return skin(PetalSurfaceStyle::neon, false, a).recipe().layers.front().paint.color.opacity;
    };
    const double glowAlpha = testStyle().selectedStroke.opacity;
    for (const auto& [intensity, factor] : std::vector<std::pair<double, double>>{{0, 0.35}, {0.2, 0.35}, {0.35, 0.35}, {1, 1}, {3, 3}}) {
        SCOPED_TRACE(intensity);
        EXPECT_NEAR(firstLayerOpacity(intensity), glowAlpha * factor * 0.55, 1e-12);
    }
}

TEST(PetalLeafSkin, GlowsThatFollowTheGlowOpacity)
{
    PetalAppearance none;
    none.glowOpacity = 0;
    auto shadowAlphas = [&](PetalSurfaceStyle surface, bool selected) {
        std::vector<double> alphas;
        for (const PetalSkinShadow& s : skin(surface, selected, none).recipe().shadows) alphas.push_back(s.color.opacity);
        alphas.pop_back();  // the drop shadow
        return alphas;
    };
    const double accent = testStyle().selectedFill.opacity;
    const double secondary = accent * 0.85;
    EXPECT_EQ(shadowAlphas(PetalSurfaceStyle::glass, true), (std::vector<double>{0}));
    EXPECT_EQ(shadowAlphas(PetalSurfaceStyle::flora, true), (std::vector<double>{0}));
    EXPECT_EQ(shadowAlphas(PetalSurfaceStyle::vintage, true), (std::vector<double>{0}));
    const std::vector<double> neon = shadowAlphas(PetalSurfaceStyle::neon, true);
    ASSERT_EQ(neon.size(), 3u);
    EXPECT_EQ(neon[0], 0);
    EXPECT_NEAR(neon[1], accent * 0.45, 1e-12);
    EXPECT_NEAR(neon[2], secondary * 0.35, 1e-12);
    const std::vector<double> space = shadowAlphas(PetalSurfaceStyle::space, false);
    EXPECT_EQ(space[0], 0);
    EXPECT_NEAR(space[1], accent * 0.45, 1e-12);
    // The neumorphic shadows do not depend on it; its accent glow is off
    // while unselected, as glass's glow is.
    EXPECT_EQ(shadowAlphas(PetalSurfaceStyle::neumorphic, false), (std::vector<double>{0.5, 0.32, 0}));
    EXPECT_EQ(skin(PetalSurfaceStyle::glass, false).recipe().shadows.front().color.opacity, 0);
}

TEST(PetalLeafSkin, MinimalHalvesTheDropShadow)
{
    PetalAppearance a;
    a.shadowRadius = 10;
    a.shadowX = 3;
    a.shadowY = 4;
    const PetalSkinShadow minimal = skin(PetalSurfaceStyle::minimal, false, a).dropShadow();
    EXPECT_EQ(minimal.radius, 5);
    EXPECT_EQ(minimal.x, 1.5);
    EXPECT_EQ(minimal.y, 2);
    const PetalSkinShadow glass = skin(PetalSurfaceStyle::glass, false, a).dropShadow();
    EXPECT_EQ(glass.radius, 10);
    EXPECT_EQ(glass.x, 3);
    EXPECT_EQ(glass.y, 4);
}

TEST(PetalLeafSkin, SelectionSwitchesConstantsOfTheSameLayers)
{
    // Space: the star field grows by 1.35 and the nebula's accent brightens.
    const PetalSkinRecipe off = skin(PetalSurfaceStyle::space, false).recipe();
    const PetalSkinRecipe on = skin(PetalSurfaceStyle::space, true).recipe();
    EXPECT_EQ(off.layers[3].patternSize, 1.0);
    EXPECT_EQ(on.layers[3].patternSize, 1.35);
    const double accent = testStyle().selectedFill.opacity;
    EXPECT_NEAR(off.layers[1].paint.gradient.colors[0].opacity, accent * 0.5, 1e-12);
    EXPECT_NEAR(on.layers[1].paint.gradient.colors[0].opacity, accent * 0.9, 1e-12);
    // Dotted: dots of 1.25 and 1.7 under a dashed rim of 5 on, 5 off.
    EXPECT_EQ(skin(PetalSurfaceStyle::dotted, false).recipe().layers[2].patternSize, 1.25);
    EXPECT_EQ(skin(PetalSurfaceStyle::dotted, true).recipe().layers[2].patternSize, 1.7);
    EXPECT_EQ(skin(PetalSurfaceStyle::dotted, false).recipe().layers[3].dash, (std::vector<double>{5, 5}));
    // Neumorphic: the pressed-in plate comes only with the selection.
    const PetalSkinRecipe pressed = skin(PetalSurfaceStyle::neumorphic, true).recipe();
    EXPECT_EQ(pressed.layers[2].scale, 0.88);
    EXPECT_EQ(pressed.layers[3].scale, 0.88);
}
