#pragma once

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Models/PetalSurfaceStyle.h"

#include <array>
#include <string>
#include <string_view>

namespace vantrel {

// The rules of the look section's controls as plain functions of an
// appearance: the slider rows with their ranges and value texts, the
// switches, the colour rows, which preset tile is marked, and the two
// preset actions. A null appearance stands for "no Petal selected".
namespace PetalLookSettings {

// How a slider row writes its value as text (printf rounding).
enum class ValueFormat {
    percent,        // "55%": the value times 100, whole
    signedPercent,  // "Neutral" for exactly 0, else "+25%" / "-25%"
    degrees,        // "8°"
    oneDecimal,     // "1.2"
    whole,          // "10"
    speed,          // "1.0x"
};
std::string valueText(ValueFormat format, double value);

// One slider row: its title, the field it edits, its closed range, its
// value text and an optional help line.
struct Slider {
    std::string_view title;
    double PetalAppearance::*field;
    double minimum;
    double maximum;
    ValueFormat format;
    std::string_view help = {};

    // What the row stores for a value it is handed: raised to the lower
    // bound, then lowered to the upper one (a value that is not a number
    // stores the lower bound, since no file could hold it).
    double clamped(double value) const;
    std::string valueText(double value) const { return PetalLookSettings::valueText(format, value); }
};

inline constexpr Slider tipRoundness{"Tip roundness", &PetalAppearance::tipRoundness, 0, 1, ValueFormat::percent,
                                     "Rounds leaf tips instead of sharp points."};
inline constexpr Slider sideBend{"Side bend", &PetalAppearance::leafBend, -1, 1, ValueFormat::signedPercent,
                                 "Centered at neutral. Negative pulls shoulders inward; positive pushes them outward."};
inline constexpr Slider leafGap{"Leaf gap", &PetalAppearance::petalGapDegrees, -12, 18, ValueFormat::degrees,
                                "Negative gap overlaps leaves."};
inline constexpr Slider strokeWidth{"Stroke width", &PetalAppearance::strokeWidth, 0.5, 4, ValueFormat::oneDecimal};
inline constexpr Slider glow{"Glow", &PetalAppearance::glowOpacity, 0, 1, ValueFormat::percent};
inline constexpr Slider glowRadius{"Glow radius", &PetalAppearance::glowRadius, 0, 40, ValueFormat::whole};
inline constexpr Slider dropShadow{"Drop shadow", &PetalAppearance::shadowOpacity, 0, 1, ValueFormat::percent};
inline constexpr Slider shadowBlur{"Shadow blur", &PetalAppearance::shadowRadius, 0, 40, ValueFormat::whole};
inline constexpr Slider shadowX{"Shadow X", &PetalAppearance::shadowX, -40, 40, ValueFormat::whole};
inline constexpr Slider shadowY{"Shadow Y", &PetalAppearance::shadowY, -40, 40, ValueFormat::whole};
inline constexpr Slider labelSize{"Label size", &PetalAppearance::labelFontSize, 8, 22, ValueFormat::whole};
inline constexpr Slider labelWeight{"Label weight", &PetalAppearance::labelFontWeight, 0, 1, ValueFormat::percent};
inline constexpr Slider symbolSize{"Symbol size", &PetalAppearance::symbolSize, 8, 28, ValueFormat::whole};
inline constexpr Slider hoverEnlarge{"Hover enlarge", &PetalAppearance::hoverMagnification, 1, 2, ValueFormat::percent,
                                     "Hovered leaf grows so labels stay readable."};
inline constexpr Slider animationSpeed{"Animation speed", &PetalAppearance::animationIntensity, 0.1, 2,
                                       ValueFormat::speed, "Controls how quickly leaves open, overlap, and settle."};

// Every slider row, top to bottom.
const std::array<const Slider*, 15>& sliders();

// One switch: its title and the field it flips.
struct Toggle {
    std::string_view title;
    bool PetalAppearance::*field;
};

inline constexpr Toggle flowerLayers{"Flower layers (stack rings at 6+ leaves)", &PetalAppearance::flowerLayers};
inline constexpr Toggle backingDisc{"Backing disc (grey glass circle)", &PetalAppearance::showBackingDisc};
inline constexpr Toggle glassMaterial{"Glass material", &PetalAppearance::usesMaterial};
inline constexpr Toggle leafSeparators{"Leaf separators", &PetalAppearance::leafSeparators};
inline constexpr Toggle fanOnHover{"Fan leaves on hover", &PetalAppearance::allowOverlapFan};

const std::array<const Toggle*, 5>& toggles();

// The colour rows.
enum class LookColor { accent, leaf, selected, stroke, center, label, shadow };
inline constexpr std::array<LookColor, 7> allColors{LookColor::accent, LookColor::leaf,  LookColor::selected,
                                                    LookColor::stroke, LookColor::center, LookColor::label,
                                                    LookColor::shadow};
std::string_view colorTitle(LookColor color);  // "Accent", "Leaf", ... "Shadow color"

// The colour a row shows. `resolved` is the flower style the appearance is
// drawn with (its own colours over its named style; without a Petal the
// current style). The accent falls back to the resolved selected fill, the
// shadow to black; the others are the resolved style's.
PetalColorRGB shownColor(LookColor color, const PetalAppearance* appearance, const PetalFlowerStyle& resolved);
// Stores a picked colour, as it is, in the row's field.
void setColor(PetalAppearance& appearance, LookColor color, const PetalColorRGB& picked);

// "Generate colors from accent": the palette of the colour the "Accent"
// row shows, computed from its exact components.
void generateColorsFromAccent(PetalAppearance& appearance, const PetalFlowerStyle& resolved);

// A classic scheme: its name and glass flag, no theme, and the seven style
// colours unset so that the Petal follows the scheme. Nothing else changes.
void applyColorScheme(PetalAppearance& appearance, const PetalFlowerStyle& scheme);

// The short description under a shape tile ("Rounded fan", ...); aliases
// share their outline's.
std::string_view shapeDescription(PetalShapeFamily family);

// Which tile is marked. Shapes mark the tile of the resolved family, so a
// stored alias marks the outline it draws as.
PetalShapeFamily markedShape(const PetalAppearance* appearance);
PetalSurfaceStyle markedSurface(const PetalAppearance* appearance);
bool isThemeMarked(const PetalAppearance* appearance, std::string_view themeID);
// A scheme is current while the Petal names it, comes from no theme and
// has no leaf fill of its own.
bool isSchemeMarked(const PetalAppearance* appearance, const PetalFlowerStyle& scheme);

}  // namespace PetalLookSettings

}  // namespace vantrel
