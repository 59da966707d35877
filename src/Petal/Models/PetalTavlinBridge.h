#pragma once

#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Models/PetalSurfaceStyle.h"
#include "Petal/Models/PetalTavlinThemeEntry.h"

#include <QColor>

#include <optional>
#include <string_view>
#include <vector>

namespace tavlin { class Theme; }

namespace vantrel {

struct PetalAppearance;

// Carries the look library's themes over to Petal appearances: the list of
// themes a Petal may take, a swatch for each, and writing one theme (or a
// palette derived from a single colour) into an appearance. Holds no state.
namespace PetalTavlinBridge {

struct SkinPreset {
    PetalSurfaceStyle surfaceStyle = PetalSurfaceStyle::glass;
    PetalShapeFamily shapeFamily = PetalShapeFamily::wedge;
    bool fanOnHover = false;
};

struct Swatch {
    QColor fill;
    QColor accent;
};

// The 27 themes offered, in the order the editor lists them.
const std::vector<PetalTavlinThemeEntry>& catalog();

// The look-library theme of a catalog identifier (exact, case-sensitive);
// none for any other text.
std::optional<tavlin::Theme> theme(std::string_view id);

// The surface skin, outline family and hover fanning of an identifier;
// glass, wedge and no fanning for any identifier outside the catalog.
SkinPreset skinPreset(std::string_view id);

// Writes the catalog theme `id` into the appearance: identifier, style name
// ("Tavlin · " + the catalog name), skin and outline, every colour from the
// look and the outline, glow and shadow numbers from the feel. Sizes,
// labels, layout and the other untouched fields stay. An identifier outside
// the catalog changes nothing. Applying twice equals applying once.
void apply(std::string_view id, PetalAppearance& appearance);
// The same with a given theme in place of the catalog's, under the skin
// preset and catalog name of `id`.
void apply(const tavlin::Theme& theme, std::string_view id, PetalAppearance& appearance);

// Derives every appearance colour from one accent colour, clears the theme
// identifier and raises the glow opacity to at least 0.4. The style name,
// skin, outline, shadow colour and other numbers stay.
void generatePalette(const QColor& color, PetalAppearance& appearance);
// The same from a stored colour, taken exactly (a QColor would round its
// components to 16 bits).
void generatePalette(const PetalColorRGB& color, PetalAppearance& appearance);

// The theme's surface and brand colours; gray and blue outside the catalog.
Swatch swatchColors(std::string_view id);

}  // namespace PetalTavlinBridge

}  // namespace vantrel
