#pragma once

#include "Petal/Models/PetalColorRGB.h"
#include "Petal/Models/PetalShapeFamily.h"

#include <functional>
#include <string>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

struct PetalAppearance;

// A named preset of a Petal's colours and outline values. The name is the
// style's identity in lists; equality and hashing cover every field.
struct PetalFlowerStyle {
    std::string name;
    PetalColorRGB petalFill;
    PetalColorRGB petalStroke;
    PetalColorRGB selectedFill;
    PetalColorRGB selectedStroke;
    PetalColorRGB centerFill;
    PetalColorRGB labelColor;
    PetalColorRGB mutedLabelColor;
    double petalRoundness = 0;   // 0...1
    double petalGapDegrees = 0;  // negative: leaves overlap
    double glowOpacity = 0;      // 0...1
    bool usesMaterial = false;
    PetalShapeFamily shapeFamily = PetalShapeFamily::wedge;
    double leafBend = 0;  // 0 is neutral

    const std::string& id() const { return name; }

    // The seven built-in styles.
    static const PetalFlowerStyle& spotlightGlass();
    static const PetalFlowerStyle& appleDark();
    static const PetalFlowerStyle& glass();
    static const PetalFlowerStyle& rose();
    static const PetalFlowerStyle& daisy();
    static const PetalFlowerStyle& lotus();
    static const PetalFlowerStyle& orchid();
    // All seven, in the order above; `colorSchemes` is the same list.
    static const std::vector<PetalFlowerStyle>& builtins();
    static const std::vector<PetalFlowerStyle>& colorSchemes() { return builtins(); }

    // The style an appearance is drawn with on top of `base` (the style its
    // `styleName` names): the base's name and glow opacity, each colour the
    // appearance sets or else the base's, and the appearance's own
    // roundness, gap, bend, material flag and outline family.
    static PetalFlowerStyle resolved(const PetalAppearance& appearance, const PetalFlowerStyle& base);

    // JSON: all fourteen keys in field order. "usesMaterial", "shapeFamily"
    // and "leafBend" may be absent or null (false, wedge, 0; an unknown
    // family reads as wedge); every other key is required.
    void write(json::Writer& writer) const;
    static PetalFlowerStyle fromJson(const json::Reader& reader);

    friend bool operator==(const PetalFlowerStyle&, const PetalFlowerStyle&) = default;
};

}  // namespace vantrel

template <>
struct std::hash<vantrel::PetalFlowerStyle> {
    std::size_t operator()(const vantrel::PetalFlowerStyle& value) const noexcept;
};
