#include "Petal/Runtime/PetalBackingDisc.h"

namespace vantrel {

namespace {

using Layer = PetalSkinLayer;
using Paint = PetalSkinPaint;
using Gradient = PetalSkinGradient;
namespace C = PetalSkinColor;
namespace U = UnitPoint;

}  // namespace

PetalBackingDisc::Colors PetalBackingDisc::colors() const
{
    const PetalSkinAccents accents = PetalSkinAccents::of(appearance, style, 0.7);
    return {style.centerFill, accents.accent, accents.secondary, accents.glow};
}

double PetalBackingDisc::blurRadius() const
{
    return surface == PetalSurfaceStyle::glass && style.usesMaterial ? 0.5 : 0.0;
}

PetalSkinRecipe PetalBackingDisc::recipe() const
{
    const Colors c = colors();
    const double d = diameter;
    PetalSkinRecipe r;
    switch (surface) {
    case PetalSurfaceStyle::glass:
        r.layers = {Layer::fill(Paint::material()), Layer::fill(Paint::solid(atOpacity(C::black, 0.28))),
                    Layer::stroke(Paint::solid(atOpacity(C::white, 0.18)), 1)};
        break;
    case PetalSurfaceStyle::neon:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.55))),
                    Layer::stroke(Paint::solid(atOpacity(c.glow, 0.35)), 18).blurred(16),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.4)), 2)};
        break;
    case PetalSurfaceStyle::flora:
        r.layers = {Layer::fill(Paint::of(Gradient::radial(U::center, 10, d / 2, {atOpacity(c.secondary, 0.35),
                                                                               atOpacity(c.accent, 0.12),
                                                                               atOpacity(C::black, 0.25)}))),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.25)), 1)};
        break;
    case PetalSurfaceStyle::neumorphic:
        r.layers = {Layer::fill(Paint::solid(atOpacity(c.centerFill, 0.85)))
                        .withShadows({{atOpacity(C::white, 0.35), 10, -6, -6}, {atOpacity(C::black, 0.3), 12, 6, 6}})};
        break;
    case PetalSurfaceStyle::space:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.65))),
                    Layer::fill(Paint::of(Gradient::radial(U::center, 4, d / 2, {atOpacity(c.accent, 0.35),
                                                                              atOpacity(c.secondary, 0.12), C::clear}))),
                    Layer::stroke(Paint::solid(atOpacity(c.glow, 0.3)), 1)};
        break;
    case PetalSurfaceStyle::dotted:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.3))),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.35)), 1.5).dashed({6, 6})};
        break;
    case PetalSurfaceStyle::minimal:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.22))),
                    Layer::stroke(Paint::solid(atOpacity(C::white, 0.12)), 1)};
        break;
    case PetalSurfaceStyle::vintage:
        r.layers = {Layer::fill(Paint::of(Gradient::linear(U::top, U::bottom, {atOpacity(c.centerFill, 0.7),
                                                                               atOpacity(c.secondary, 0.3)}))),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.35)), 2)};
        break;
    }
    r.blur = blurRadius();
    r.opacity = opacity;
    return r;
}

}  // namespace vantrel
