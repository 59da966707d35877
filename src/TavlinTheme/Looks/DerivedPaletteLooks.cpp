#include "TavlinTheme/Looks/PaletteTables.h"

#include <stdexcept>

namespace tavlin {

namespace {

using enum LookColor;
using enum StandardColor;

// Base colours, from sRGB components.
constexpr ColorSpec baseBlue = ColorSpec::rgb(0.2, 0.4, 0.8);
constexpr ColorSpec baseOrange = ColorSpec::rgb(1.0, 0.6, 0.2);
constexpr ColorSpec baseNeutral = ColorSpec::rgb(0.92, 0.92, 0.92);
constexpr ColorSpec baseGreen = ColorSpec::rgb(0.2, 0.8, 0.4);
constexpr ColorSpec basePurple = ColorSpec::rgb(0.6, 0.3, 0.8);
constexpr ColorSpec baseLight = ColorSpec::rgb(0.96, 0.96, 0.96);
// SimpleMono's own light grey differs from SimpleGreenPurple's.
constexpr ColorSpec monoLight = ColorSpec::rgb(0.95, 0.95, 0.95);
constexpr ColorSpec baseDark = ColorSpec::rgb(0.15, 0.15, 0.15);

constexpr ColorSpec deepBlueText = ColorSpec::rgb(0.1, 0.25, 0.5);
constexpr ColorSpec pureWhite{white};
constexpr ColorSpec pureBlack{black};
constexpr ColorSpec standardGray{gray};

struct DerivedRow {
    LookColor color;
    ColorSpec blueOrange;
    ColorSpec greenPurple;
    ColorSpec mono;
};

constexpr std::array<DerivedRow, lookColorCount> derivedRows{{
    {brandPrimary, baseBlue, baseGreen, baseDark},
    {brandSecondary, baseBlue.at(0.8), baseGreen.at(0.8), baseDark.at(0.7)},
    {brandTertiary, baseBlue.at(0.6), baseGreen.at(0.6), baseDark.at(0.5)},
    {brandQuaternary, baseBlue.at(0.4), baseGreen.at(0.4), baseDark.at(0.3)},
    {brandQuinary, baseBlue.at(0.2), baseGreen.at(0.2), baseDark.at(0.2)},
    {stateSuccess, baseOrange, baseGreen, baseDark},
    {stateWarning, baseOrange.at(0.8), basePurple.at(0.8), baseDark.at(0.8)},
    {stateError, baseOrange, basePurple, baseDark},
    {stateInfo, baseBlue, baseGreen.at(0.7), baseDark.at(0.6)},
    {stateLink, baseBlue, baseGreen, baseDark},
    {backgroundPrimary, baseNeutral, baseLight, monoLight},
    {backgroundSecondary, baseNeutral.at(0.9), baseLight.at(0.95), monoLight.at(0.9)},
    {backgroundTertiary, baseNeutral.at(0.8), baseLight.at(0.9), monoLight.at(0.8)},
    {surfacePrimary, baseNeutral, baseLight, monoLight},
    {surfaceSecondary, baseNeutral.at(0.95), baseLight.at(0.98), monoLight.at(0.95)},
    {surfaceTertiary, baseNeutral.at(0.9), baseLight.at(0.95), monoLight.at(0.9)},
    {surface, baseNeutral, baseLight, monoLight},
    {surfacePressed, baseNeutral.at(0.8), baseLight.at(0.85), monoLight.at(0.8)},
    {surfaceElevated, pureWhite, pureWhite, pureWhite},
    {surfaceDeep, baseNeutral.at(0.7), baseLight.at(0.8), monoLight.at(0.7)},
    {surfaceRaised, pureWhite, pureWhite, pureWhite},
    {textPrimary, deepBlueText, pureBlack, baseDark},
    {textSecondary, deepBlueText.at(0.8), pureBlack.at(0.8), baseDark.at(0.7)},
    {textTertiary, deepBlueText.at(0.6), pureBlack.at(0.6), baseDark.at(0.5)},
    {textDisabled, deepBlueText.at(0.4), pureBlack.at(0.4), baseDark.at(0.3)},
    {textAccent, baseOrange, basePurple, baseDark},
    {textHighlight, baseOrange, basePurple, baseDark},
    {glassOverlay, baseNeutral.at(0.1), baseLight.at(0.1), monoLight.at(0.1)},
    {glassBorder, baseBlue.at(0.3), baseGreen.at(0.3), baseDark.at(0.2)},
    {glassBackground, pureWhite.at(0.05), pureWhite.at(0.05), pureWhite.at(0.05)},
    {glowPrimary, baseOrange.at(0.4), basePurple.at(0.4), baseDark.at(0.3)},
    {glowSecondary, baseBlue.at(0.3), baseGreen.at(0.3), baseDark.at(0.2)},
    {glowAccent, baseOrange.at(0.6), basePurple.at(0.6), baseDark.at(0.4)},
    {neutralDivider, baseBlue.at(0.2), baseGreen.at(0.2), baseDark.at(0.2)},
    {neutralBorder, standardGray.at(0.4), standardGray.at(0.4), standardGray.at(0.4)},
    {shadowDark, baseBlue.at(0.2), baseGreen.at(0.2), baseDark.at(0.3)},
    {shadowLight, pureWhite.at(0.8), pureWhite.at(0.9), pureWhite.at(0.8)},
    {shadowMedium, baseBlue.at(0.15), baseGreen.at(0.15), baseDark.at(0.2)},
    {shadowDeep, baseBlue.at(0.3), baseGreen.at(0.3), baseDark.at(0.4)},
    {interactiveIdle, baseBlue.at(0.5), baseGreen.at(0.5), baseDark.at(0.5)},
    {interactiveHover, baseOrange.at(0.7), basePurple.at(0.7), baseDark.at(0.7)},
    {interactivePressed, baseOrange.at(0.9), basePurple.at(0.9), baseDark.at(0.9)},
    {interactiveDisabled, baseBlue.at(0.2), baseGreen.at(0.2), baseDark.at(0.2)},
    {interactiveActive, baseOrange, basePurple, baseDark},
    {interactiveFocus, baseOrange.at(0.8), basePurple.at(0.8), baseDark.at(0.8)},
    {accent, baseOrange, basePurple, baseDark},
    {accentSecondary, baseOrange.at(0.8), basePurple.at(0.8), baseDark.at(0.7)},
    {accentTertiary, baseOrange.at(0.6), basePurple.at(0.6), baseDark.at(0.5)},
    {knobPrimary, baseBlue, baseGreen, baseDark},
    {knobSecondary, baseBlue.at(0.6), baseGreen.at(0.6), baseDark.at(0.6)},
    {sliderTrack, baseBlue.at(0.3), baseGreen.at(0.3), baseDark.at(0.3)},
    {sliderThumb, baseOrange, basePurple, baseDark},
    {buttonPrimary, baseNeutral, baseLight, monoLight},
    {buttonSecondary, baseNeutral.at(0.9), baseLight.at(0.95), monoLight.at(0.9)},
    {padActive, baseOrange, basePurple, baseDark},
    {padInactive, baseNeutral, baseLight, monoLight},
    {neutralHighlight, pureWhite.at(0.6), pureWhite.at(0.7), pureWhite.at(0.5)},
    {subtleAccent, baseOrange.at(0.3), basePurple.at(0.3), baseDark.at(0.3)},
    {stateSpecial, baseOrange, basePurple, baseDark},
    {paleGreenAccent, baseBlue.at(0.6), baseGreen.at(0.4), baseDark.at(0.6)},
    {panelBackground, baseNeutral, baseLight, monoLight},
    {controlBackground, baseNeutral.at(0.95), baseLight.at(0.98), monoLight.at(0.95)},
}};

constexpr bool derivedRowsInColorOrder()
{
    for (std::size_t i = 0; i < derivedRows.size(); ++i)
        if (indexOf(derivedRows[i].color) != i) return false;
    return true;
}
static_assert(derivedRowsInColorOrder());

}  // namespace

PaletteSpec derivedPaletteSpec(LookId id)
{
    PaletteSpec spec;
    for (std::size_t i = 0; i < lookColorCount; ++i) {
        const DerivedRow& row = derivedRows[i];
        switch (id) {
        case LookId::simpleBlueOrange: spec[i] = row.blueOrange; break;
        case LookId::simpleGreenPurple: spec[i] = row.greenPurple; break;
        case LookId::simpleMono: spec[i] = row.mono; break;
        default: throw std::logic_error("no derived palette for this look");
        }
    }
    return spec;
}

}  // namespace tavlin
