#include "Petal/Runtime/PetalCenterSkin.h"

#include "Petal/Runtime/PetalSkinPainter.h"
#include "Petal/Runtime/PetalTextBlock.h"
#include "UI/Icons/SymbolIcon.h"

#include <QPainter>

#include <algorithm>
#include <optional>
#include <vector>

namespace vantrel {

namespace {

using Layer = PetalSkinLayer;
using Paint = PetalSkinPaint;
using Gradient = PetalSkinGradient;
namespace C = PetalSkinColor;
namespace U = UnitPoint;

}  // namespace

PetalCenterSkin::Metrics PetalCenterSkin::metrics() const
{
    const double d = std::max(deadZoneDiameter, 16.0);
    return {d,
            std::max(std::min(0.18 * d, appearance.labelFontSize), 9.0),
            std::max(std::min(0.14 * d, appearance.labelFontSize - 2), 8.0),
            std::max(0.18 * d, 10.0),
            std::max(0.08 * d, 4.0),
            std::max(0.12 * d, 4.0),
            std::max(0.12 * d, 4.0)};
}

PetalCenterSkin::Colors PetalCenterSkin::colors() const
{
    const PetalSkinAccents accents = PetalSkinAccents::of(appearance, style, 0.8);
    Colors c;
    c.centerFill = style.centerFill;
    c.accent = accents.accent;
    c.secondary = accents.secondary;
    c.glow = accents.glow;
    c.dottedStroke = appearance.accentColor ? atOpacity(*appearance.accentColor, 0.55) : style.petalStroke;
    c.dropShadowColor = atOpacity(appearance.shadowColor.value_or(C::black), appearance.shadowOpacity);
    c.label = style.labelColor;
    c.muted = style.mutedLabelColor;
    return c;
}

PetalSkinRecipe PetalCenterSkin::recipe() const
{
    const Metrics m = metrics();
    const Colors c = colors();
    const double d = m.diameter;
    PetalSkinRecipe r;
    switch (appearance.surfaceStyle) {
    case PetalSurfaceStyle::glass:
        r.layers = {Layer::fill(Paint::material()), Layer::fill(Paint::solid(c.centerFill)),
                    Layer::stroke(Paint::solid(atOpacity(C::white, 0.22)), 1)};
        break;
    case PetalSurfaceStyle::neon:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.78))),
                    Layer::stroke(Paint::solid(atOpacity(c.glow, 0.55)), m.neonWideStroke).blurred(8),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.75)), 2).blurred(2),
                    Layer::stroke(Paint::solid(atOpacity(c.glow, 0.9)), 1.5),
                    Layer::fill(Paint::solid(atOpacity(c.centerFill, 0.82)))};
        break;
    case PetalSurfaceStyle::flora:
        r.layers = {Layer::fill(Paint::of(Gradient::radial(U::center, 2, d / 2, {atOpacity(c.accent, 0.5),
                                                                              atOpacity(c.secondary, 0.35),
                                                                              c.centerFill}))),
                    Layer::stroke(Paint::of(Gradient::linear(U::topLeading, U::bottomTrailing,
                                                             {atOpacity(c.accent, 0.7), atOpacity(c.secondary, 0.4)})),
                                  1.6)};
        break;
    case PetalSurfaceStyle::neumorphic:
        r.layers = {Layer::fill(Paint::solid(c.centerFill))
                        .withShadows({{atOpacity(C::white, 0.45), 6, -4, -4}, {atOpacity(C::black, 0.28), 6, 4, 4}}),
                    Layer::fill(Paint::solid(atOpacity(C::black, 0.08))).insetBy(m.neumorphicInset)};
        break;
    case PetalSurfaceStyle::space:
        r.layers = {Layer::fill(Paint::solid(atOpacity(C::black, 0.88))),
                    Layer::fill(Paint::of(Gradient::radial(U::center, 0, d / 2, {atOpacity(c.accent, 0.75),
                                                                              atOpacity(c.secondary, 0.3), C::clear}))),
                    Layer::stroke(Paint::solid(atOpacity(c.glow, 0.65)), 1.5)};
        break;
    case PetalSurfaceStyle::dotted:
        r.layers = {Layer::fill(Paint::solid(c.centerFill)),
                    Layer::stroke(Paint::solid(c.dottedStroke), 1.5).dashed({4, 4})};
        break;
    case PetalSurfaceStyle::minimal:
        r.layers = {Layer::fill(Paint::solid(c.centerFill)), Layer::stroke(Paint::solid(atOpacity(c.accent, 0.45)), 1)};
        break;
    case PetalSurfaceStyle::vintage:
        r.layers = {Layer::fill(Paint::of(Gradient::linear(U::top, U::bottom, {c.centerFill, atOpacity(c.secondary, 0.55)}))),
                    Layer::stroke(Paint::solid(atOpacity(C::black, 0.25)), 1).insetBy(3),
                    Layer::stroke(Paint::solid(atOpacity(c.accent, 0.6)), 2)};
        break;
    }
    const double glowOpacity = appearance.surfaceStyle == PetalSurfaceStyle::neon ? appearance.glowOpacity : 0;
    r.shadows = {{atOpacity(c.glow, glowOpacity), 12, 0, 0},
                 {c.dropShadowColor, 0.7 * appearance.shadowRadius, appearance.shadowX, appearance.shadowY}};
    return r;
}

void PetalCenterSkin::paintTexts(QPainter& painter) const
{
    const Metrics m = metrics();
    const Colors c = colors();
    const double width = m.diameter - 2 * m.margin;
    constexpr double spacing = 2;

    QFont labelFont;
    labelFont.setWeight(QFont::DemiBold);
    const PetalTextBlock label =
        PetalTextBlock::fit(QString::fromStdString(centerLabel), labelFont, m.labelSize, width, 2, 0.6);
    std::vector<double> heights{label.height()};
    std::optional<PetalTextBlock> sub;
    if (!subtitle.empty()) {
        QFont subtitleFont;
        subtitleFont.setWeight(QFont::Medium);
        sub = PetalTextBlock::fit(QString::fromStdString(subtitle), subtitleFont, m.subtitleSize, width, 2, 0.65);
        heights.push_back(sub->height());
    }
    if (showCloseHint) heights.insert(heights.begin(), m.closeSymbolSize);
    double total = spacing * static_cast<double>(heights.size() - 1);
    for (double h : heights) total += h;

    double y = -total / 2;
    if (showCloseHint) {
        SymbolIcon::paint(painter, QRectF(-m.closeSymbolSize, y, 2 * m.closeSymbolSize, m.closeSymbolSize),
                          "xmark.circle.fill", PetalSkinPainter::paintColor(atOpacity(c.muted, 0.9)),
                          m.closeSymbolSize);
        y += m.closeSymbolSize + spacing;
    }
    label.paint(painter, QPointF(0, y), PetalSkinPainter::paintColor(c.label));
    y += label.height() + spacing;
    if (sub) sub->paint(painter, QPointF(0, y), PetalSkinPainter::paintColor(c.muted));
}

}  // namespace vantrel
