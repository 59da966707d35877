#include "Petal/Runtime/PetalSkinRecipe.h"

#include "Petal/Models/PetalAppearance.h"
#include "Petal/Models/PetalFlowerStyle.h"

#include <algorithm>
#include <utility>

namespace vantrel {

PetalColorRGB atOpacity(const PetalColorRGB& color, double k)
{
    return {color.red, color.green, color.blue, color.opacity * k};
}

PetalSkinAccents PetalSkinAccents::of(const PetalAppearance& appearance, const PetalFlowerStyle& style,
                                      double secondaryOpacity)
{
    const PetalColorRGB accent = appearance.accentColor.value_or(style.selectedFill);
    return {accent, appearance.brandSecondary.value_or(atOpacity(accent, secondaryOpacity)),
            appearance.glowColor.value_or(style.selectedStroke)};
}

PetalSkinGradient PetalSkinGradient::linear(QPointF start, QPointF end, std::vector<PetalColorRGB> colors)
{
    PetalSkinGradient g;
    g.kind = Kind::linear;
    g.start = start;
    g.end = end;
    g.colors = std::move(colors);
    return g;
}

PetalSkinGradient PetalSkinGradient::radial(QPointF center, double startRadius, double endRadius,
                                            std::vector<PetalColorRGB> colors)
{
    PetalSkinGradient g;
    g.kind = Kind::radial;
    g.center = center;
    g.startRadius = startRadius;
    g.endRadius = endRadius;
    g.colors = std::move(colors);
    return g;
}

PetalSkinPaint PetalSkinPaint::solid(const PetalColorRGB& color) { return {Kind::color, color, {}}; }

PetalSkinPaint PetalSkinPaint::of(PetalSkinGradient gradient) { return {Kind::gradient, {}, std::move(gradient)}; }

PetalSkinPaint PetalSkinPaint::material() { return {Kind::material, {}, {}}; }

PetalSkinLayer PetalSkinLayer::fill(PetalSkinPaint paint)
{
    PetalSkinLayer layer;
    layer.kind = Kind::fill;
    layer.paint = std::move(paint);
    return layer;
}

PetalSkinLayer PetalSkinLayer::stroke(PetalSkinPaint paint, double width)
{
    PetalSkinLayer layer;
    layer.kind = Kind::stroke;
    layer.paint = std::move(paint);
    layer.width = width;
    return layer;
}

PetalSkinLayer PetalSkinLayer::patterned(PetalSkinPattern pattern, double size, const PetalColorRGB& color)
{
    PetalSkinLayer layer;
    layer.kind = Kind::pattern;
    layer.pattern = pattern;
    layer.patternSize = size;
    layer.patternColor = color;
    return layer;
}

PetalSkinLayer PetalSkinLayer::blurred(double radius) const
{
    PetalSkinLayer copy = *this;
    copy.blur = radius;
    return copy;
}

PetalSkinLayer PetalSkinLayer::scaled(double factor) const
{
    PetalSkinLayer copy = *this;
    copy.scale = factor;
    return copy;
}

PetalSkinLayer PetalSkinLayer::insetBy(double points) const
{
    PetalSkinLayer copy = *this;
    copy.inset = points;
    return copy;
}

PetalSkinLayer PetalSkinLayer::dashed(std::vector<double> pattern) const
{
    PetalSkinLayer copy = *this;
    copy.dash = std::move(pattern);
    return copy;
}

PetalSkinLayer PetalSkinLayer::withShadows(std::vector<PetalSkinShadow> layerShadows) const
{
    PetalSkinLayer copy = *this;
    copy.shadows = std::move(layerShadows);
    return copy;
}

bool PetalSkinRecipe::usesMaterial() const
{
    return std::any_of(layers.begin(), layers.end(),
                       [](const PetalSkinLayer& l) { return l.paint.kind == PetalSkinPaint::Kind::material; });
}

}  // namespace vantrel
