#pragma once

#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Models/PetalLayoutMode.h"
#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Models/PetalSurfaceStyle.h"

#include <functional>
#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// The complete look of a Petal as plain data. Build one with designated
// initialisers; every field left out takes its default, so
// `PetalAppearance{}` is the default appearance. Numbers are not clamped:
// whatever is stored is kept and written back. Colours that are absent come
// from the flower style named by `styleName`.
struct PetalAppearance {
    std::string size = "medium";
    std::string showLabels = "onSelection";
    double animationIntensity = 1.0;  // speed factor of the animations; 1 is normal
    bool leafSeparators = true;
    std::string styleName = "Spotlight Glass";
    double hoverMagnification = 1.45;
    bool allowOverlapFan = false;
    PetalShapeFamily shapeFamily = PetalShapeFamily::wedge;
    PetalSurfaceStyle surfaceStyle = PetalSurfaceStyle::glass;
    double petalRoundness = 0.78;
    double petalGapDegrees = 8.0;  // negative: leaves overlap
    double leafBend = 0.0;         // negative pulls the shoulders in, positive pushes them out
    bool usesMaterial = true;
    std::optional<PetalColorRGB> petalFill;
    std::optional<PetalColorRGB> petalStroke;
    std::optional<PetalColorRGB> selectedFill;
    std::optional<PetalColorRGB> selectedStroke;
    std::optional<PetalColorRGB> centerFill;
    std::optional<PetalColorRGB> labelColor;
    std::optional<PetalColorRGB> mutedLabelColor;
    bool showBackingDisc = false;
    bool flowerLayers = true;
    double tipRoundness = 0.55;
    double strokeWidth = 1.2;
    double glowOpacity = 0.35;
    double glowRadius = 10.0;
    double shadowOpacity = 0.28;
    double shadowRadius = 10.0;
    double shadowY = 4.0;
    double shadowX = 0.0;
    std::optional<PetalColorRGB> shadowColor;
    double labelFontSize = 12.0;
    double labelFontWeight = 0.6;
    double symbolSize = 14.0;
    std::optional<PetalColorRGB> accentColor;
    std::optional<std::string> tavlinThemeID;  // the look-library theme last applied
    std::optional<PetalColorRGB> brandSecondary;
    std::optional<PetalColorRGB> brandTertiary;
    std::optional<PetalColorRGB> glowColor;
    PetalLayoutMode layoutMode = PetalLayoutMode::even;
    double rotationDegrees = 0.0;   // added to every bearing of the even layout
    double leafSpanDegrees = 55.0;  // span of each leaf in the custom layout

    static const PetalAppearance& defaults();

    // JSON: one key per field, named like it. Writing leaves out absent
    // optionals. Reading takes the default for every absent or null key
    // (older files lack many); a missing shape family is derived from the
    // style name, and an unknown one reads as `wedge`.
    void write(json::Writer& writer) const;
    static PetalAppearance fromJson(const json::Reader& reader);

    friend bool operator==(const PetalAppearance&, const PetalAppearance&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalAppearance> {
    std::size_t operator()(const vantrel::PetalAppearance& value) const noexcept;
};
