#include "Petal/Editor/PetalLookSettings.h"

#include "Petal/Models/PetalTavlinBridge.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vantrel::PetalLookSettings {

namespace {

std::string printed(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::string valueText(ValueFormat format, double value)
{
    switch (format) {
    case ValueFormat::percent: return printed("%.0f%%", value * 100);
    case ValueFormat::signedPercent: return value == 0 ? "Neutral" : printed("%+.0f%%", value * 100);
    case ValueFormat::degrees: return printed("%.0f°", value);
    case ValueFormat::oneDecimal: return printed("%.1f", value);
    case ValueFormat::whole: return printed("%.0f", value);
    case ValueFormat::speed: return printed("%.1fx", value);
    }
    return {};
}

double Slider::clamped(double value) const
{
    if (std::isnan(value)) return minimum;
    return std::min(std::max(value, minimum), maximum);
}

const std::array<const Slider*, 15>& sliders()
{
    static constexpr std::array<const Slider*, 15> rows{
        &tipRoundness, &sideBend,   &leafGap,   &strokeWidth, &glow,       &glowRadius,   &dropShadow,    &shadowBlur,
        &shadowX,      &shadowY,    &labelSize, &labelWeight, &symbolSize, &hoverEnlarge, &animationSpeed};
    return rows;
}

const std::array<const Toggle*, 5>& toggles()
{
    static constexpr std::array<const Toggle*, 5> rows{&flowerLayers, &backingDisc, &glassMaterial, &leafSeparators,
                                                       &fanOnHover};
    return rows;
}

std::string_view colorTitle(LookColor color)
{
    switch (color) {
    case LookColor::accent: return "Accent";
    case LookColor::leaf: return "Leaf";
    case LookColor::selected: return "Selected";
    case LookColor::stroke: return "Stroke";
    case LookColor::center: return "Center";
    case LookColor::label: return "Label";
    case LookColor::shadow: return "Shadow color";
    }
    return {};
}

PetalColorRGB shownColor(LookColor color, const PetalAppearance* appearance, const PetalFlowerStyle& resolved)
{
    switch (color) {
    case LookColor::accent:
        if (appearance && appearance->accentColor) return *appearance->accentColor;
        return resolved.selectedFill;
    case LookColor::leaf: return resolved.petalFill;
    case LookColor::selected: return resolved.selectedFill;
    case LookColor::stroke: return resolved.petalStroke;
    case LookColor::center: return resolved.centerFill;
    case LookColor::label: return resolved.labelColor;
    case LookColor::shadow:
        // Never the style's: a Petal without a shadow colour casts black.
        if (appearance && appearance->shadowColor) return *appearance->shadowColor;
        return PetalColorRGB(0, 0, 0, 1);
    }
    return {};
}

void setColor(PetalAppearance& appearance, LookColor color, const PetalColorRGB& picked)
{
    switch (color) {
    case LookColor::accent: appearance.accentColor = picked; break;
    case LookColor::leaf: appearance.petalFill = picked; break;
    case LookColor::selected: appearance.selectedFill = picked; break;
    case LookColor::stroke: appearance.petalStroke = picked; break;
    case LookColor::center: appearance.centerFill = picked; break;
    case LookColor::label: appearance.labelColor = picked; break;
    case LookColor::shadow: appearance.shadowColor = picked; break;
    }
}

void generateColorsFromAccent(PetalAppearance& appearance, const PetalFlowerStyle& resolved)
{
    const PetalColorRGB base = shownColor(LookColor::accent, &appearance, resolved);
    PetalTavlinBridge::generatePalette(base, appearance);
}

void applyColorScheme(PetalAppearance& appearance, const PetalFlowerStyle& scheme)
{
    appearance.styleName = scheme.name;
    appearance.usesMaterial = scheme.usesMaterial;
    appearance.tavlinThemeID.reset();
    appearance.petalFill.reset();
    appearance.petalStroke.reset();
    appearance.selectedFill.reset();
    appearance.selectedStroke.reset();
    appearance.centerFill.reset();
    appearance.labelColor.reset();
    appearance.mutedLabelColor.reset();
}

std::string_view shapeDescription(PetalShapeFamily family)
{
    switch (PetalShapeFamilies::resolved(family)) {
    case PetalShapeFamily::wedge: return "Rounded fan";
    case PetalShapeFamily::pointedLeaf: return "Soft lance";
    case PetalShapeFamily::oval: return "Spoon leaf";
    case PetalShapeFamily::heart: return "Scalloped rose";
    case PetalShapeFamily::tulip: return "Cupped crown";
    case PetalShapeFamily::lotus: return "Wide teardrop";
    case PetalShapeFamily::orchid: return "Ruffled waist";
    case PetalShapeFamily::blade: return "Long iris";
    default: return {};
    }
}

PetalShapeFamily markedShape(const PetalAppearance* appearance)
{
    return PetalShapeFamilies::resolved(appearance ? appearance->shapeFamily : PetalShapeFamily::wedge);
}

PetalSurfaceStyle markedSurface(const PetalAppearance* appearance)
{
    return appearance ? appearance->surfaceStyle : PetalSurfaceStyle::glass;
}

bool isThemeMarked(const PetalAppearance* appearance, std::string_view themeID)
{
    return appearance && appearance->tavlinThemeID && *appearance->tavlinThemeID == themeID;
}

bool isSchemeMarked(const PetalAppearance* appearance, const PetalFlowerStyle& scheme)
{
    if (!appearance) return scheme.name.empty();
    return appearance->styleName == scheme.name && !appearance->tavlinThemeID && !appearance->petalFill;
}

}  // namespace vantrel::PetalLookSettings
