#include "Petal/Models/PetalTavlinBridge.h"

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalColorRGB.h"
#include "TavlinTheme/Theme/Theme.h"

#include <algorithm>
#include <array>
#include <string>

namespace vantrel::PetalTavlinBridge {

namespace {

using Skin = PetalSurfaceStyle;
using Family = PetalShapeFamily;

struct CatalogRow {
    const char* id;
    const char* name;
    SkinPreset preset;
};

constexpr std::array<CatalogRow, 27> rows{{
    {"darkPro", "Dark Pro", {Skin::neumorphic, Family::wedge, false}},
    {"ocean", "Ocean", {Skin::dotted, Family::oval, true}},
    {"sunset", "Sunset", {Skin::dotted, Family::oval, true}},
    {"forest", "Forest", {Skin::flora, Family::lotus, true}},
    {"neon", "Neon", {Skin::neon, Family::wedge, true}},
    {"retro", "Retro", {Skin::vintage, Family::heart, true}},
    {"monochrome", "Monochrome", {Skin::neumorphic, Family::wedge, false}},
    {"cosmic", "Cosmic", {Skin::space, Family::lotus, true}},
    {"duneDesert", "Dune Desert", {Skin::vintage, Family::heart, true}},
    {"arcticIce", "Arctic Ice", {Skin::neumorphic, Family::wedge, false}},
    {"magmaFire", "Magma Fire", {Skin::vintage, Family::heart, true}},
    {"softPink", "Soft Pink", {Skin::flora, Family::lotus, true}},
    {"sageGreen", "Sage Green", {Skin::flora, Family::lotus, true}},
    {"midnightBlue", "Midnight Blue", {Skin::space, Family::lotus, true}},
    {"goldenHour", "Golden Hour", {Skin::vintage, Family::heart, true}},
    {"royalPurple", "Royal Purple", {Skin::space, Family::lotus, true}},
    {"aurora", "Aurora", {Skin::flora, Family::lotus, true}},
    {"cherryBlossom", "Cherry Blossom", {Skin::flora, Family::lotus, true}},
    {"cloudDream", "Cloud Dream", {Skin::neumorphic, Family::wedge, false}},
    {"deepOcean", "Deep Ocean", {Skin::space, Family::lotus, true}},
    {"neonCyberpunk", "Neon Cyberpunk", {Skin::neon, Family::wedge, true}},
    {"peachyCream", "Peachy Cream", {Skin::flora, Family::lotus, true}},
    {"liquidGold", "Liquid Gold", {Skin::vintage, Family::heart, true}},
    {"stormSurge", "Storm Surge", {Skin::dotted, Family::oval, true}},
    {"sunriseBurst", "Sunrise Burst", {Skin::vintage, Family::heart, true}},
    {"quasar", "Quasar", {Skin::space, Family::lotus, true}},
    {"mapleFire", "Maple Fire", {Skin::vintage, Family::heart, true}},
}};

const CatalogRow* row(std::string_view id)
{
    for (const CatalogRow& r : rows)
        if (id == r.id) return &r;
    return nullptr;
}

// A look colour, with its opacity multiplied by `factor`, in doubles all the
// way: QColor's 16-bit components would turn 0.88 into 0.880003.
PetalColorRGB fromLook(const tavlin::Look& look, tavlin::LookColor which, double factor = 1)
{
    const tavlin::ExactColor c = look.exactColor(which).at(factor);
    return {c.red, c.green, c.blue, c.opacity};
}

}  // namespace

const std::vector<PetalTavlinThemeEntry>& catalog()
{
    static const std::vector<PetalTavlinThemeEntry> entries = [] {
        std::vector<PetalTavlinThemeEntry> out;
        for (const CatalogRow& r : rows) out.push_back({r.id, r.name});
        return out;
    }();
    return entries;
}

std::optional<tavlin::Theme> theme(std::string_view id)
{
    if (!row(id)) return std::nullopt;
    const std::optional<tavlin::ThemeId> named = tavlin::Theme::idNamed(id);
    if (!named) return std::nullopt;
    return tavlin::Theme::named(*named);
}

SkinPreset skinPreset(std::string_view id)
{
    const CatalogRow* r = row(id);
    return r ? r->preset : SkinPreset{};
}

void apply(std::string_view id, PetalAppearance& appearance)
{
    if (const std::optional<tavlin::Theme> found = theme(id)) apply(*found, id, appearance);
}

void apply(const tavlin::Theme& theme, std::string_view id, PetalAppearance& appearance)
{
    const SkinPreset preset = skinPreset(id);
    const CatalogRow* r = row(id);
    const tavlin::Look& look = theme.look();
    const tavlin::Feel& feel = theme.feel();
    PetalAppearance& a = appearance;

    a.tavlinThemeID = std::string(id);
    a.styleName = "Tavlin \u00B7 " + std::string(r ? std::string_view(r->name) : id);
    a.surfaceStyle = preset.surfaceStyle;
    a.shapeFamily = preset.shapeFamily;
    if (preset.fanOnHover) a.allowOverlapFan = true;

    const Family family = preset.shapeFamily;
    if (family == Family::pointedLeaf || family == Family::heart || family == Family::lotus) {
        a.flowerLayers = true;
        a.tipRoundness = std::max(a.tipRoundness, 0.7);
        a.leafBend = std::max(a.leafBend, 0.85);
    }
    const bool neon = preset.surfaceStyle == Skin::neon;
    if (neon) {
        a.tipRoundness = std::min(a.tipRoundness, 0.35);
        a.glowOpacity = std::max(feel.glowIntensity(), 0.75);
        a.glowRadius = std::max(feel.blurRadius(), 14.0);
        a.animationIntensity = std::max(a.animationIntensity, 1.0);
    }

    using tavlin::LookColor;
    a.accentColor = fromLook(look, LookColor::brandPrimary);
    a.brandSecondary = fromLook(look, LookColor::brandSecondary);
    a.brandTertiary = fromLook(look, LookColor::brandTertiary);
    a.glowColor = fromLook(look, LookColor::glowPrimary);
    a.petalFill = fromLook(look, LookColor::surface, 0.88);
    a.petalStroke = fromLook(look, LookColor::glassBorder);
    a.selectedFill = fromLook(look, LookColor::brandPrimary, 0.55);
    a.selectedStroke = fromLook(look, LookColor::glowPrimary);
    a.centerFill = fromLook(look, LookColor::backgroundPrimary, 0.92);
    a.labelColor = fromLook(look, LookColor::textPrimary);
    a.mutedLabelColor = fromLook(look, LookColor::textSecondary);

    a.petalRoundness = std::clamp(feel.cornerRadius() / 20.0, 0.15, 1.0);
    const double border = feel.borderWidth();
    a.strokeWidth = std::max(border == 0 ? 1.4 : border, 0.5);
    if (!neon) {
        a.glowOpacity = feel.glowIntensity();
        a.glowRadius = std::max(feel.blurRadius(), 4.0);
    }
    a.shadowOpacity = std::max(feel.shadowOpacity(), 0.15);
    a.shadowRadius = std::max(feel.shadowRadius(), 4.0);
    a.shadowY = 4;
    a.usesMaterial = preset.surfaceStyle == Skin::glass || feel.glowIntensity() > 0.2;
}

void generatePalette(const QColor& color, PetalAppearance& appearance)
{
    generatePalette(PetalColorRGB(color), appearance);
}

void generatePalette(const PetalColorRGB& c, PetalAppearance& appearance)
{
    const auto upTo1 = [](double v) { return std::min(v, 1.0); };
    const auto atLeast0 = [](double v) { return std::max(v, 0.0); };
    PetalAppearance& a = appearance;

    a.accentColor = c;
    a.brandSecondary = PetalColorRGB(upTo1(c.red + 0.15), upTo1(c.green + 0.1), upTo1(c.blue + 0.2), 1.0);
    a.brandTertiary = PetalColorRGB(atLeast0(0.55 * c.red), atLeast0(0.55 * c.green), atLeast0(0.65 * c.blue), 1.0);
    a.glowColor = c;
    a.petalFill = PetalColorRGB(atLeast0(0.22 * c.red), atLeast0(0.22 * c.green), atLeast0(0.25 * c.blue), 0.82);
    a.selectedFill = PetalColorRGB(c.red, c.green, c.blue, 0.55);
    a.petalStroke = PetalColorRGB(upTo1(c.red + 0.35), upTo1(c.green + 0.35), upTo1(c.blue + 0.35), 0.55);
    a.selectedStroke = PetalColorRGB(upTo1(c.red + 0.45), upTo1(c.green + 0.45), upTo1(c.blue + 0.45), 0.9);
    a.centerFill = PetalColorRGB(atLeast0(0.12 * c.red), atLeast0(0.12 * c.green), atLeast0(0.14 * c.blue), 0.9);
    a.labelColor = PetalColorRGB(1, 1, 1, 0.98);
    a.mutedLabelColor = PetalColorRGB(1, 1, 1, 0.7);
    a.tavlinThemeID.reset();
    a.glowOpacity = std::max(a.glowOpacity, 0.4);
}

Swatch swatchColors(std::string_view id)
{
    if (const std::optional<tavlin::Theme> found = theme(id))
        return {found->look().surface(), found->look().brandPrimary()};
    return {QColor(Qt::gray), QColor(Qt::blue)};
}

}  // namespace vantrel::PetalTavlinBridge
