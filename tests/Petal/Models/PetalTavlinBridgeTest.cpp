#include "Petal/Models/PetalTavlinBridge.h"

#include "Petal/Models/PetalAppearance.h"
#include "TavlinTheme/Theme/Theme.h"

#include <gmock/gmock.h>

#include <memory>
#include <unordered_set>

using namespace vantrel;
namespace Bridge = PetalTavlinBridge;
using Skin = PetalSurfaceStyle;
using Family = PetalShapeFamily;

namespace {

// A feel with the numbers a test sets.
class FixedFeel final : public tavlin::Feel {
public:
    double corner = 10, border = 1, shadow = 8, shadowAlpha = 0.3, glow = 0.5, blur = 12;

    double cornerRadius() const override { return corner; }
    double borderWidth() const override { return border; }
    double shadowRadius() const override { return shadow; }
    double shadowOpacity() const override { return shadowAlpha; }
    double glowIntensity() const override { return glow; }
    double blurRadius() const override { return blur; }
    double animationDuration() const override { return 0.2; }
    tavlin::AnimationCurve animationCurve() const override { return {}; }
};

tavlin::Theme themeWith(const FixedFeel& feel)
{
    return tavlin::Theme(tavlin::Theme::darkPro().look(), std::make_shared<FixedFeel>(feel));
}

// A look colour at an opacity factor, computed in doubles.
PetalColorRGB at(const tavlin::Look& look, tavlin::LookColor which, double factor = 1)
{
    const tavlin::ExactColor c = look.exactColor(which).at(factor);
    return {c.red, c.green, c.blue, c.opacity};
}

}  // namespace

TEST(PetalTavlinBridge, CatalogListsTwentySevenThemesEachWithItsTheme)
{
    const auto& catalog = Bridge::catalog();
    ASSERT_EQ(catalog.size(), 27u);
    EXPECT_EQ(catalog.front().id, "darkPro");
    EXPECT_EQ(catalog.front().name, "Dark Pro");
    EXPECT_EQ(catalog[8].name, "Dune Desert");
    EXPECT_EQ(catalog.back().id, "mapleFire");
    std::unordered_set<PetalTavlinThemeEntry> distinct(catalog.begin(), catalog.end());
    EXPECT_EQ(distinct.size(), 27u);
    for (const auto& entry : catalog) {
        const auto theme = Bridge::theme(entry.id);
        ASSERT_TRUE(theme.has_value()) << entry.id;
        const auto id = tavlin::Theme::idNamed(entry.id);
        ASSERT_TRUE(id.has_value()) << entry.id;
        EXPECT_EQ(theme->look().palette(), tavlin::Theme::named(*id).look().palette()) << entry.id;
    }
    EXPECT_EQ((PetalTavlinThemeEntry{"ocean", "Ocean"}), (PetalTavlinThemeEntry{"ocean", "Sea"}));
}

TEST(PetalTavlinBridge, OnlyCatalogIdentifiersHaveThemes)
{
    for (const char* id : {"DarkPro", "darkpro", "", "tavlin", "simpleMono", "tavlinNeumorphic", "darkPro "}) {
        EXPECT_FALSE(Bridge::theme(id).has_value()) << id;
        const auto preset = Bridge::skinPreset(id);
        EXPECT_EQ(preset.surfaceStyle, Skin::glass) << id;
        EXPECT_EQ(preset.shapeFamily, Family::wedge) << id;
        EXPECT_FALSE(preset.fanOnHover) << id;
    }
}

TEST(PetalTavlinBridge, SkinPresets)
{
    struct Case {
        const char* id;
        Skin skin;
        Family family;
        bool fan;
    };
    const Case cases[] = {
        {"darkPro", Skin::neumorphic, Family::wedge, false}, {"ocean", Skin::dotted, Family::oval, true},
        {"forest", Skin::flora, Family::lotus, true},        {"neon", Skin::neon, Family::wedge, true},
        {"retro", Skin::vintage, Family::heart, true},       {"cosmic", Skin::space, Family::lotus, true},
        {"cloudDream", Skin::neumorphic, Family::wedge, false}, {"neonCyberpunk", Skin::neon, Family::wedge, true},
        {"stormSurge", Skin::dotted, Family::oval, true},    {"mapleFire", Skin::vintage, Family::heart, true},
    };
    for (const Case& c : cases) {
        const auto preset = Bridge::skinPreset(c.id);
        EXPECT_EQ(preset.surfaceStyle, c.skin) << c.id;
        EXPECT_EQ(preset.shapeFamily, c.family) << c.id;
        EXPECT_EQ(preset.fanOnHover, c.fan) << c.id;
    }
}

TEST(PetalTavlinBridge, DarkProOnTheDefaultAppearance)
{
    PetalAppearance appearance;
    Bridge::apply("darkPro", appearance);
    const tavlin::Theme& theme = tavlin::Theme::darkPro();
    const tavlin::Look& look = theme.look();

    EXPECT_EQ(appearance.tavlinThemeID, "darkPro");
    EXPECT_EQ(appearance.styleName, "Tavlin \xC2\xB7 Dark Pro");
    EXPECT_EQ(appearance.surfaceStyle, Skin::neumorphic);
    EXPECT_EQ(appearance.shapeFamily, Family::wedge);
    EXPECT_FALSE(appearance.allowOverlapFan);
    EXPECT_TRUE(appearance.flowerLayers);
    EXPECT_EQ(appearance.tipRoundness, 0.55);

    using tavlin::LookColor;
    EXPECT_EQ(appearance.accentColor, at(look, LookColor::brandPrimary));
    EXPECT_EQ(appearance.brandSecondary, at(look, LookColor::brandSecondary));
    EXPECT_EQ(appearance.brandTertiary, at(look, LookColor::brandTertiary));
    EXPECT_EQ(appearance.glowColor, at(look, LookColor::glowPrimary));
    EXPECT_EQ(appearance.petalFill, at(look, LookColor::surface, 0.88));
    EXPECT_EQ(appearance.petalStroke, at(look, LookColor::glassBorder));
    EXPECT_EQ(appearance.selectedFill, at(look, LookColor::brandPrimary, 0.55));
    EXPECT_EQ(appearance.selectedStroke, at(look, LookColor::glowPrimary));
    EXPECT_EQ(appearance.centerFill, at(look, LookColor::backgroundPrimary, 0.92));
    EXPECT_EQ(appearance.labelColor, at(look, LookColor::textPrimary));
    EXPECT_EQ(appearance.mutedLabelColor, at(look, LookColor::textSecondary));

    const tavlin::Feel& feel = theme.feel();
    EXPECT_EQ(appearance.glowOpacity, feel.glowIntensity());
    EXPECT_EQ(appearance.glowRadius, std::max(feel.blurRadius(), 4.0));
    EXPECT_EQ(appearance.shadowOpacity, std::max(feel.shadowOpacity(), 0.15));
    EXPECT_EQ(appearance.shadowRadius, std::max(feel.shadowRadius(), 4.0));
    EXPECT_EQ(appearance.shadowY, 4);
    EXPECT_EQ(appearance.usesMaterial, feel.glowIntensity() > 0.2);
}

TEST(PetalTavlinBridge, LookColoursArriveExactlyAsTheLookDefinesThem)
{
    // Dark Pro's accent is 00D4FF, its surface opaque, its glass border
    // C0C0C0 at 0.3 and its glow 00D4FF at 0.8: the products of the opacity
    // factors come out exact, not rounded to 16-bit steps on the way.
    PetalAppearance appearance;
    Bridge::apply("darkPro", appearance);
    EXPECT_EQ(appearance.accentColor, PetalColorRGB(0x00 / 255.0, 0xD4 / 255.0, 0xFF / 255.0, 1.0));
    EXPECT_EQ(appearance.petalFill->opacity, 0.88);
    EXPECT_EQ(appearance.selectedFill->opacity, 0.55);
    EXPECT_EQ(appearance.centerFill->opacity, 0.92);
    EXPECT_EQ(appearance.petalStroke, PetalColorRGB(0xC0 / 255.0, 0xC0 / 255.0, 0xC0 / 255.0, 0.3));
    EXPECT_EQ(appearance.glowColor->opacity, 0.8);

    // A palette from one colour: its components as the colour's own values.
    PetalAppearance fromColour;
    Bridge::generatePalette(QColor(0x33, 0x66, 0x99), fromColour);
    EXPECT_EQ(fromColour.accentColor, PetalColorRGB(0.2, 0.4, 0.6, 1.0));
    EXPECT_EQ(fromColour.selectedFill, PetalColorRGB(0.2, 0.4, 0.6, 0.55));
    EXPECT_EQ(fromColour.petalFill, PetalColorRGB(0.22 * 0.2, 0.22 * 0.4, 0.25 * 0.6, 0.82));

    // From a stored colour the components are taken as they are, where a
    // QColor would have rounded them to 16-bit steps.
    const PetalColorRGB stored(0.123456789, 0.3, 0.7, 0.61);
    PetalAppearance fromStored;
    Bridge::generatePalette(stored, fromStored);
    EXPECT_EQ(fromStored.accentColor, stored);
    EXPECT_EQ(fromStored.selectedFill, PetalColorRGB(0.123456789, 0.3, 0.7, 0.55));
    EXPECT_NE(PetalColorRGB(stored.color()), stored);
}

TEST(PetalTavlinBridge, NeonKeepsItsGlowFloors)
{
    PetalAppearance appearance;
    appearance.animationIntensity = 0.5;
    Bridge::apply("neon", appearance);
    const tavlin::Feel& feel = tavlin::Theme::neon().feel();
    EXPECT_EQ(appearance.glowOpacity, std::max(feel.glowIntensity(), 0.75));
    EXPECT_EQ(appearance.glowRadius, std::max(feel.blurRadius(), 14.0));
    EXPECT_LE(appearance.tipRoundness, 0.35);
    EXPECT_EQ(appearance.animationIntensity, 1.0);
    EXPECT_TRUE(appearance.allowOverlapFan);

    // A feel with little glow still gets the floors, not its own values.
    FixedFeel dim;
    dim.glow = 0.1;
    dim.blur = 2;
    PetalAppearance custom;
    Bridge::apply(themeWith(dim), "neon", custom);
    EXPECT_EQ(custom.glowOpacity, 0.75);
    EXPECT_EQ(custom.glowRadius, 14);
    EXPECT_FALSE(custom.usesMaterial);
}

TEST(PetalTavlinBridge, FlowerOutlinesRaiseTipAndBend)
{
    PetalAppearance appearance;
    appearance.leafBend = -0.4;
    appearance.tipRoundness = 0.2;
    appearance.flowerLayers = false;
    Bridge::apply("forest", appearance);
    EXPECT_EQ(appearance.leafBend, 0.85);
    EXPECT_EQ(appearance.tipRoundness, 0.7);
    EXPECT_TRUE(appearance.flowerLayers);
    EXPECT_EQ(appearance.shapeFamily, Family::lotus);
    EXPECT_EQ(appearance.surfaceStyle, Skin::flora);

    appearance.leafBend = 1.2;
    Bridge::apply("retro", appearance);
    EXPECT_EQ(appearance.leafBend, 1.2);
}

TEST(PetalTavlinBridge, UnknownIdentifierChangesNothing)
{
    for (const char* id : {"DARKPRO", "Ocean", "", "tavlin"}) {
        PetalAppearance appearance;
        appearance.styleName = "Rose";
        const PetalAppearance before = appearance;
        Bridge::apply(id, appearance);
        EXPECT_EQ(appearance, before) << id;
    }
}

TEST(PetalTavlinBridge, FeelNumbersAreHeldWithinTheirLimits)
{
    struct Case {
        const char* name;
        double corner, border;
        double roundness, stroke;
    };
    const Case cases[] = {
        {"no border", 10, 0, 0.5, 1.4},
        {"hairline border", 10, 0.2, 0.5, 0.5},
        {"large corner", 40, 1, 1.0, 1},
        {"small corner", 2, 1, 0.15, 1},
        {"wide border", 20, 3, 1.0, 3},
    };
    for (const Case& c : cases) {
        FixedFeel feel;
        feel.corner = c.corner;
        feel.border = c.border;
        PetalAppearance appearance;
        Bridge::apply(themeWith(feel), "darkPro", appearance);
        EXPECT_DOUBLE_EQ(appearance.petalRoundness, c.roundness) << c.name;
        EXPECT_DOUBLE_EQ(appearance.strokeWidth, c.stroke) << c.name;
    }

    FixedFeel low;
    low.shadow = 1;
    low.shadowAlpha = 0.01;
    low.blur = 1;
    low.glow = 1.7;  // glow intensity is taken unclamped
    PetalAppearance appearance;
    Bridge::apply(themeWith(low), "ocean", appearance);
    EXPECT_EQ(appearance.shadowRadius, 4);
    EXPECT_EQ(appearance.shadowOpacity, 0.15);
    EXPECT_EQ(appearance.glowRadius, 4);
    EXPECT_EQ(appearance.glowOpacity, 1.7);
}

TEST(PetalTavlinBridge, ApplyingTwiceEqualsApplyingOnceAndLeavesLayoutAlone)
{
    PetalAppearance custom;
    custom.size = "large";
    custom.showLabels = "always";
    custom.leafSeparators = false;
    custom.hoverMagnification = 1.1;
    custom.petalGapDegrees = -3;
    custom.showBackingDisc = true;
    custom.shadowX = 2;
    custom.shadowColor = PetalColorRGB(0.1, 0.2, 0.3, 0.4);
    custom.labelFontSize = 15;
    custom.labelFontWeight = 0.3;
    custom.symbolSize = 20;
    custom.layoutMode = PetalLayoutMode::custom;
    custom.rotationDegrees = 30;
    custom.leafSpanDegrees = 40;

    for (const auto& entry : Bridge::catalog()) {
        PetalAppearance once = custom;
        Bridge::apply(entry.id, once);
        PetalAppearance twice = once;
        Bridge::apply(entry.id, twice);
        EXPECT_EQ(twice, once) << entry.id;

        EXPECT_EQ(once.size, "large") << entry.id;
        EXPECT_EQ(once.showLabels, "always") << entry.id;
        EXPECT_FALSE(once.leafSeparators) << entry.id;
        EXPECT_EQ(once.hoverMagnification, 1.1) << entry.id;
        EXPECT_EQ(once.petalGapDegrees, -3) << entry.id;
        EXPECT_TRUE(once.showBackingDisc) << entry.id;
        EXPECT_EQ(once.shadowX, 2) << entry.id;
        EXPECT_EQ(once.shadowColor, custom.shadowColor) << entry.id;
        EXPECT_EQ(once.labelFontSize, 15) << entry.id;
        EXPECT_EQ(once.labelFontWeight, 0.3) << entry.id;
        EXPECT_EQ(once.symbolSize, 20) << entry.id;
        EXPECT_EQ(once.layoutMode, PetalLayoutMode::custom) << entry.id;
        EXPECT_EQ(once.rotationDegrees, 30) << entry.id;
        EXPECT_EQ(once.leafSpanDegrees, 40) << entry.id;
    }
}

TEST(PetalTavlinBridge, PaletteFromWhiteAndBlack)
{
    PetalAppearance white;
    Bridge::generatePalette(QColor::fromRgbF(1, 1, 1, 1), white);
    EXPECT_EQ(white.accentColor, PetalColorRGB(1, 1, 1, 1));
    EXPECT_EQ(white.brandSecondary, PetalColorRGB(1, 1, 1, 1));
    EXPECT_EQ(white.petalStroke, PetalColorRGB(1, 1, 1, 0.55));
    EXPECT_EQ(white.selectedStroke, PetalColorRGB(1, 1, 1, 0.9));
    EXPECT_EQ(white.petalFill, PetalColorRGB(0.22, 0.22, 0.25, 0.82));
    EXPECT_EQ(white.brandTertiary, PetalColorRGB(0.55, 0.55, 0.65, 1));
    EXPECT_EQ(white.labelColor, PetalColorRGB(1, 1, 1, 0.98));
    EXPECT_EQ(white.mutedLabelColor, PetalColorRGB(1, 1, 1, 0.7));

    PetalAppearance black;
    Bridge::generatePalette(QColor::fromRgbF(0, 0, 0, 1), black);
    ASSERT_TRUE(black.brandSecondary.has_value());
    EXPECT_DOUBLE_EQ(black.brandSecondary->red, 0.15);
    EXPECT_DOUBLE_EQ(black.brandSecondary->green, 0.1);
    EXPECT_DOUBLE_EQ(black.brandSecondary->blue, 0.2);
    EXPECT_EQ(black.brandSecondary->opacity, 1);
    EXPECT_EQ(black.centerFill, PetalColorRGB(0, 0, 0, 0.9));
    EXPECT_EQ(black.selectedFill, PetalColorRGB(0, 0, 0, 0.55));
}

TEST(PetalTavlinBridge, PaletteClearsTheThemeButKeepsItsStyleAndNumbers)
{
    PetalAppearance appearance;
    Bridge::apply("sunset", appearance);
    const PetalAppearance themed = appearance;
    appearance.glowOpacity = 0.1;
    Bridge::generatePalette(QColor::fromRgbF(0.2, 0.4, 0.6, 0.8), appearance);

    EXPECT_FALSE(appearance.tavlinThemeID.has_value());
    EXPECT_EQ(appearance.styleName, themed.styleName);
    EXPECT_EQ(appearance.surfaceStyle, themed.surfaceStyle);
    EXPECT_EQ(appearance.shapeFamily, themed.shapeFamily);
    EXPECT_EQ(appearance.shadowRadius, themed.shadowRadius);
    EXPECT_EQ(appearance.glowOpacity, 0.4);
    EXPECT_NEAR(appearance.glowColor->opacity, 0.8, 1e-6);

    appearance.glowOpacity = 0.9;
    Bridge::generatePalette(Qt::red, appearance);
    EXPECT_EQ(appearance.glowOpacity, 0.9);
}

TEST(PetalTavlinBridge, Swatches)
{
    const auto ocean = Bridge::swatchColors("ocean");
    EXPECT_EQ(ocean.fill, tavlin::Theme::ocean().look().surface());
    EXPECT_EQ(ocean.accent, tavlin::Theme::ocean().look().brandPrimary());
    const auto unknown = Bridge::swatchColors("nope");
    EXPECT_EQ(unknown.fill, QColor(Qt::gray));
    EXPECT_EQ(unknown.accent, QColor(Qt::blue));
}
