#pragma once

#include "Petal/Models/PetalColorRGB.h"

#include <QPointF>

#include <vector>

namespace vantrel {

struct PetalAppearance;
struct PetalFlowerStyle;

// A colour at an opacity: its alpha multiplied by k. Opacities applied one
// after another multiply. Kept in doubles; turned into a paint colour only
// when drawn.
PetalColorRGB atOpacity(const PetalColorRGB& color, double k);

namespace PetalSkinColor {
inline constexpr PetalColorRGB white{1, 1, 1, 1};
inline constexpr PetalColorRGB black{0, 0, 0, 1};
inline constexpr PetalColorRGB clear{0, 0, 0, 0};
}  // namespace PetalSkinColor

// The accent colours every skin derives from the appearance and flower
// style: the accent colour or else the style's selected fill; the brand
// secondary or else the accent at the skin's own opacity (leaves 0.85,
// centre 0.8, disc 0.7); the glow colour or else the selected stroke.
struct PetalSkinAccents {
    PetalColorRGB accent;
    PetalColorRGB secondary;
    PetalColorRGB glow;
    static PetalSkinAccents of(const PetalAppearance& appearance, const PetalFlowerStyle& style,
                               double secondaryOpacity);
};

// A gradient of a skin layer, its colours spread evenly in list order.
// Linear: between two unit points of the rectangle the shape is drawn in.
// Radial: about a unit point of it, from a start to an end radius in points
// (outside the end radius the last colour continues).
struct PetalSkinGradient {
    enum class Kind { linear, radial };
    Kind kind = Kind::linear;
    std::vector<PetalColorRGB> colors;
    QPointF start{0, 0};
    QPointF end{1, 1};
    QPointF center{0.5, 0.5};
    double startRadius = 0;
    double endRadius = 0;

    static PetalSkinGradient linear(QPointF start, QPointF end, std::vector<PetalColorRGB> colors);
    static PetalSkinGradient radial(QPointF center, double startRadius, double endRadius,
                                    std::vector<PetalColorRGB> colors);
    friend bool operator==(const PetalSkinGradient&, const PetalSkinGradient&) = default;
};

// The unit points the skins name.
namespace UnitPoint {
inline constexpr QPointF topLeading{0, 0};
inline constexpr QPointF top{0.5, 0};
inline constexpr QPointF leading{0, 0.5};
inline constexpr QPointF center{0.5, 0.5};
inline constexpr QPointF trailing{1, 0.5};
inline constexpr QPointF bottom{0.5, 1};
inline constexpr QPointF bottomTrailing{1, 1};
}  // namespace UnitPoint

// An outer shadow: the alpha of everything inside it, tinted, blurred by the
// radius and moved by (x right, y down), drawn behind. A glow is a shadow
// that does not move.
struct PetalSkinShadow {
    PetalColorRGB color;
    double radius = 0;
    double x = 0;
    double y = 0;
    friend bool operator==(const PetalSkinShadow&, const PetalSkinShadow&) = default;
};

// What one layer paints.
struct PetalSkinPaint {
    enum class Kind { color, gradient, material };
    Kind kind = Kind::color;
    PetalColorRGB color;
    PetalSkinGradient gradient;

    static PetalSkinPaint solid(const PetalColorRGB& color);
    static PetalSkinPaint of(PetalSkinGradient gradient);
    // The frosted material: what lies behind, blurred and lightly tinted.
    static PetalSkinPaint material();
    friend bool operator==(const PetalSkinPaint&, const PetalSkinPaint&) = default;
};

// The patterns a pattern layer draws over the outline, clipped to it.
enum class PetalSkinPattern { starField, dotGrid };

// One layer of a skin: the shape filled or stroked, or a pattern drawn over
// it. Layers are drawn bottom first, each in the whole rectangle.
struct PetalSkinLayer {
    enum class Kind { fill, stroke, pattern };
    Kind kind = Kind::fill;
    PetalSkinPaint paint;
    double width = 0;          // stroke width in points; 0 or less draws nothing
    std::vector<double> dash;  // on and off lengths in points; empty is solid
    double blur = 0;           // blur radius of the layer
    double scale = 1;          // drawn scaled about the rectangle's centre
    double inset = 0;          // the shape drawn in the rectangle shrunk by this much on each side
    std::vector<PetalSkinShadow> shadows;  // the layer's own shadows, innermost first
    PetalSkinPattern pattern = PetalSkinPattern::starField;
    double patternSize = 0;  // star scale, or dot diameter
    PetalColorRGB patternColor;

    static PetalSkinLayer fill(PetalSkinPaint paint);
    static PetalSkinLayer stroke(PetalSkinPaint paint, double width);
    static PetalSkinLayer patterned(PetalSkinPattern pattern, double size, const PetalColorRGB& color);
    PetalSkinLayer blurred(double radius) const;
    PetalSkinLayer scaled(double factor) const;
    PetalSkinLayer insetBy(double points) const;
    PetalSkinLayer dashed(std::vector<double> pattern) const;
    PetalSkinLayer withShadows(std::vector<PetalSkinShadow> layerShadows) const;

    friend bool operator==(const PetalSkinLayer&, const PetalSkinLayer&) = default;
};

// A whole skin: its layers bottom first, the outer shadows applied to the
// whole stack in order (the last is the drop shadow where there is one), a
// blur of the finished stack and the opacity it is drawn at.
struct PetalSkinRecipe {
    std::vector<PetalSkinLayer> layers;
    std::vector<PetalSkinShadow> shadows;
    double blur = 0;
    double opacity = 1;

    bool usesMaterial() const;
    friend bool operator==(const PetalSkinRecipe&, const PetalSkinRecipe&) = default;
};

}  // namespace vantrel
