#include "Petal/Runtime/PetalFlowerGeometry.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalFlowerStyle.h"
#include "Petal/Runtime/PetalRingLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace vantrel {

PetalFlowerGeometry PetalFlowerGeometry::of(QSizeF size, const PetalDefinition& definition,
                                            const PetalFlowerStyle& style)
{
    const PetalAppearance& a = definition.appearance;
    PetalFlowerGeometry g;
    g.size = size;
    g.center = QPointF(size.width() / 2, size.height() / 2);
    g.diameter = std::min(std::min(size.width(), size.height()) - 16, definition.layout.diameter);
    g.leafCount = std::max(static_cast<int>(definition.orderedLeaves().size()), 1);
    g.family = drawnFamily(style.shapeFamily);
    g.roundness = style.petalRoundness;
    g.bend = std::clamp(style.leafBend, -1.0, 1.0);
    g.tipRoundness = a.tipRoundness;
    g.hoverMagnification = std::clamp(a.hoverMagnification, 1.0, 2.0);
    g.intensity = std::clamp(a.animationIntensity, 0.1, 2.0);
    g.placements = PetalRingLayout::placements(definition);
    return g;
}

PetalShapeFamily PetalFlowerGeometry::drawnFamily(PetalShapeFamily family)
{
    switch (family) {
    case PetalShapeFamily::maple: return PetalShapeFamily::orchid;
    case PetalShapeFamily::rose: return PetalShapeFamily::heart;
    case PetalShapeFamily::daisy: return PetalShapeFamily::oval;
    default: return family;
    }
}

PetalLeafShape PetalFlowerGeometry::leafShape(const PetalLeafPlacement& p) const
{
    const bool narrowBase = family == PetalShapeFamily::heart || family == PetalShapeFamily::lotus;
    return {family, p.startDegrees, p.endDegrees, narrowBase ? 0.2 : 0.24, roundness, bend, tipRoundness};
}

PetalLeafShape PetalFlowerGeometry::bubbleShape(const PetalDirectionalSplitItem& item) const
{
    const double ratio = item.outerRadius != 0 ? std::clamp(item.innerRadius / item.outerRadius, 0.16, 0.62) : 0.16;
    return {family, item.startDegrees, item.endDegrees, ratio, roundness, bend, tipRoundness};
}

QRectF PetalFlowerGeometry::leafFrame() const { return QRectF(-diameter / 2, -diameter / 2, diameter, diameter); }

double PetalFlowerGeometry::leafScale(const PetalLeafPlacement& p, bool highlighted) const
{
    return (highlighted ? hoverMagnification : 1.0) * p.scale;
}

double PetalFlowerGeometry::leafOpacity(const PetalLeafPlacement& p, bool highlighted) const
{
    return p.ring == 1 && !highlighted ? 0.92 : 1.0;
}

QPointF PetalFlowerGeometry::labelCenter(const PetalLeafPlacement& p, bool highlighted) const
{
    const double theta = ((p.startDegrees + p.endDegrees) / 2 - 90) * std::numbers::pi / 180;
    const double f = highlighted ? 0.26 : 0.24;
    const double g = highlighted ? 0.92 * hoverMagnification : 1.0;
    const double r = diameter * f * p.scale * g;
    return {center.x() + r * std::cos(theta), center.y() + r * std::sin(theta)};
}

QFont::Weight PetalFlowerGeometry::labelWeight(double w)
{
    if (!(w >= 0.25)) return QFont::Normal;  // also negative or not a number
    if (w < 0.45) return QFont::Medium;
    if (w < 0.7) return QFont::DemiBold;
    if (w < 0.85) return QFont::Bold;
    return QFont::ExtraBold;
}

std::string PetalFlowerGeometry::defaultSymbol(int index, int count)
{
    using List = std::vector<std::string_view>;
    static const List one{"circle.fill"};
    static const List two{"arrow.up", "arrow.down"};
    static const List four{"arrow.up", "arrow.right", "arrow.down", "arrow.left"};
    static const List six{"arrow.up",   "arrow.up.right",  "arrow.down.right",
                          "arrow.down", "arrow.down.left", "arrow.up.left"};
    static const List eight{"arrow.up",   "arrow.up.right",  "arrow.right", "arrow.down.right",
                            "arrow.down", "arrow.down.left", "arrow.left",  "arrow.up.left"};
    static const List other{"leaf.fill"};
    const List& list = count == 1 ? one : count == 2 ? two : count == 4 ? four : count == 6 ? six : count == 8 ? eight : other;
    const int n = static_cast<int>(list.size());
    return std::string(list[static_cast<std::size_t>(((index % n) + n) % n)]);
}

}  // namespace vantrel
