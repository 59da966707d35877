#include "Petal/Runtime/PetalLeafSkin.h"

#include <algorithm>

namespace vantrel {

namespace {

using Layer = PetalSkinLayer;
using Paint = PetalSkinPaint;
using Gradient = PetalSkinGradient;
using Shadow = PetalSkinShadow;
namespace U = UnitPoint;
namespace C = PetalSkinColor;

Paint diagonal(std::vector<PetalColorRGB> colors)
{
    return Paint::of(Gradient::linear(U::topLeading, U::bottomTrailing, std::move(colors)));
}

Shadow glowOf(const PetalColorRGB& color, double radius) { return {color, radius, 0, 0}; }

}  // namespace

PetalLeafSkin::Colors PetalLeafSkin::colors() const
{
    const PetalSkinAccents accents = PetalSkinAccents::of(appearance, style, 0.85);
    Colors c;
    c.fill = selected ? style.selectedFill : style.petalFill;
    c.stroke = selected ? style.selectedStroke : style.petalStroke;
    c.accent = accents.accent;
    c.secondary = accents.secondary;
    c.tertiary = appearance.brandTertiary.value_or(atOpacity(c.secondary, 0.75));
    c.glow = accents.glow;
    c.dropShadowColor = atOpacity(appearance.shadowColor.value_or(C::black), appearance.shadowOpacity);
    return c;
}

PetalSkinShadow PetalLeafSkin::dropShadow() const
{
    const double k = surface == PetalSurfaceStyle::minimal ? 0.5 : 1.0;
    return {colors().dropShadowColor, appearance.shadowRadius * k, appearance.shadowX * k, appearance.shadowY * k};
}

PetalSkinRecipe PetalLeafSkin::recipe() const
{
    const Colors c = colors();
    const PetalAppearance& a = appearance;
    const double w = a.strokeWidth;
    const bool s = selected;
    PetalSkinRecipe r;

    switch (surface) {
    case PetalSurfaceStyle::glass:
        r.layers = {Layer::fill(Paint::material()),
                    Layer::fill(Paint::solid(atOpacity(c.fill, s ? 0.9 : 0.72))),
                    Layer::fill(diagonal({atOpacity(C::white, s ? 0.32 : 0.14), C::clear})),
                    Layer::stroke(Paint::solid(atOpacity(C::white, 0.28)), 0.8),
                    Layer::stroke(Paint::solid(c.stroke), w * (s ? 1.6 : 1.0))};
        r.shadows = {glowOf(atOpacity(c.glow, s ? a.glowOpacity : 0), a.glowRadius)};
        break;

    case PetalSurfaceStyle::neon: {
        const double intensity = std::max(a.animationIntensity, 0.35);
        const PetalColorRGB base = s ? c.accent : c.fill;
        r.layers = {
            Layer::stroke(Paint::solid(atOpacity(c.glow, intensity * 0.55)), w * 7).blurred(14),
            Layer::stroke(Paint::solid(atOpacity(c.accent, 0.55)), w * 3.2).blurred(5),
            Layer::stroke(Paint::solid(atOpacity(c.secondary, 0.7)), w * 1.8).blurred(1.5),
            Layer::fill(Paint::solid(atOpacity(C::black, 0.72))),
            Layer::fill(diagonal({atOpacity(base, s ? 0.98 : 0.7), atOpacity(c.secondary, 0.5), atOpacity(C::black, 0.55)})),
            Layer::fill(Paint::of(Gradient::radial({0.4, 0.3}, 0, 70, {atOpacity(c.glow, s ? 0.55 : 0.18), C::clear}))),
            Layer::stroke(Paint::solid(atOpacity(c.glow, s ? 1.0 : 0.65)), w * (s ? 2.4 : 1.5)),
        };
        if (s) r.layers.push_back(Layer::stroke(Paint::solid(atOpacity(C::white, 0.7)), 1).blurred(0.6));
        r.shadows = {glowOf(atOpacity(c.glow, intensity * a.glowOpacity * (s ? 1.35 : 0.85)), a.glowRadius * (s ? 1.6 : 1.1)),
                     glowOf(atOpacity(c.accent, intensity * 0.45), s ? 12 : 7),
                     glowOf(atOpacity(c.secondary, s ? 0.35 : 0.12), 4)};
        break;
    }

    case PetalSurfaceStyle::flora:
        r.layers = {
            Layer::fill(diagonal({atOpacity(c.fill, 0.98), atOpacity(c.secondary, 0.82), atOpacity(c.tertiary, 0.62),
                                  atOpacity(c.accent, s ? 0.78 : 0.38)})),
            Layer::fill(Paint::of(Gradient::linear(U::top, U::bottom, {atOpacity(C::white, s ? 0.32 : 0.16),
                                                                       atOpacity(c.secondary, 0.18), C::clear}))),
            Layer::fill(Paint::of(Gradient::radial({0.35, 0.28}, 2, 95, {atOpacity(C::white, s ? 0.3 : 0.12), C::clear}))),
            Layer::stroke(Paint::solid(atOpacity(C::white, 0.22)), 0.7).scaled(0.92).blurred(0.4),
            Layer::stroke(Paint::of(Gradient::linear(U::leading, U::trailing, {atOpacity(c.accent, 0.85),
                                                                              atOpacity(c.secondary, 0.55),
                                                                              atOpacity(c.tertiary, 0.35)})),
                          w * (s ? 2.1 : 1.45)),
        };
        r.shadows = {glowOf(atOpacity(c.accent, a.glowOpacity * 0.6), a.glowRadius * 0.75)};
        break;

    case PetalSurfaceStyle::neumorphic:
        r.layers = {Layer::fill(Paint::solid(c.fill)),
                    Layer::fill(diagonal({atOpacity(C::white, s ? 0.28 : 0.18), C::clear, atOpacity(C::black, 0.22)}))};
        if (s) {
            r.layers.push_back(Layer::fill(Paint::solid(atOpacity(C::black, 0.12))).scaled(0.88));
            r.layers.push_back(Layer::fill(Paint::solid(atOpacity(c.accent, 0.32))).scaled(0.88));
        }
        r.layers.push_back(
            Layer::stroke(diagonal({atOpacity(C::white, 0.35), atOpacity(C::black, 0.15)}), std::max(w * 0.75, 0.7)));
        r.shadows = {{atOpacity(C::white, s ? 0.25 : 0.5), s ? 4.0 : 8.0, -6, -6},
                     {atOpacity(C::black, s ? 0.45 : 0.32), s ? 10.0 : 9.0, 6, 6},
                     glowOf(atOpacity(c.accent, s ? 0.3 : 0), 12)};
        break;

    case PetalSurfaceStyle::space:
        r.layers = {
            Layer::fill(Paint::solid(atOpacity(C::black, 0.82))),
            Layer::fill(Paint::of(Gradient::radial({0.42, 0.32}, 2, 120,
                                                   {atOpacity(c.accent, s ? 0.9 : 0.5), atOpacity(c.secondary, 0.5),
                                                    atOpacity(c.tertiary, 0.22), atOpacity(C::black, 0.95)}))),
            Layer::fill(Paint::of(Gradient::radial({0.58, 0.28}, 0, 42, {atOpacity(C::white, 0.22), C::clear}))),
            Layer::patterned(PetalSkinPattern::starField, s ? 1.35 : 1.0, atOpacity(C::white, 0.55)),
            Layer::stroke(Paint::solid(atOpacity(c.glow, 0.7)), w * (s ? 2.2 : 1.3)).blurred(s ? 2.0 : 0.6),
            Layer::stroke(Paint::solid(atOpacity(c.accent, 0.85)), w),
        };
        r.shadows = {glowOf(atOpacity(c.glow, a.glowOpacity * 1.1), a.glowRadius),
                     glowOf(atOpacity(c.accent, 0.45), s ? 14 : 8)};
        break;

    case PetalSurfaceStyle::dotted:
        r.layers = {Layer::fill(Paint::solid(atOpacity(c.fill, 0.94))),
                    Layer::fill(diagonal({atOpacity(c.accent, s ? 0.4 : 0.18), C::clear})),
                    Layer::patterned(PetalSkinPattern::dotGrid, s ? 1.7 : 1.25, atOpacity(c.accent, 0.42)),
                    Layer::stroke(Paint::solid(atOpacity(c.stroke, 0.85)), w * (s ? 1.8 : 1.3)).dashed({5, 5})};
        if (s) r.layers.push_back(Layer::stroke(Paint::solid(atOpacity(c.accent, 0.55)), w * 0.7));
        break;

    case PetalSurfaceStyle::minimal:
        r.layers = {Layer::fill(Paint::solid(c.fill)), Layer::stroke(Paint::solid(c.stroke), std::max(w, 1.0))};
        break;

    case PetalSurfaceStyle::vintage:
        r.layers = {
            Layer::fill(Paint::of(Gradient::linear(U::top, U::bottom, {c.fill, atOpacity(c.secondary, 0.88),
                                                                       atOpacity(c.tertiary, 0.72),
                                                                       atOpacity(c.accent, s ? 0.58 : 0.32)}))),
            Layer::fill(diagonal({atOpacity(C::white, 0.2), C::clear, atOpacity(C::black, 0.28)})),
            Layer::stroke(Paint::solid(atOpacity(C::black, 0.22)), 1).scaled(0.94),
            Layer::stroke(diagonal({atOpacity(C::white, 0.5), atOpacity(c.accent, 0.75), atOpacity(c.secondary, 0.45),
                                    atOpacity(C::black, 0.35)}),
                          w * (s ? 2.6 : 1.9)),
        };
        r.shadows = {glowOf(atOpacity(c.accent, a.glowOpacity * 0.35), a.glowRadius * 0.5)};
        break;
    }
    r.shadows.push_back(dropShadow());
    return r;
}

}  // namespace vantrel
