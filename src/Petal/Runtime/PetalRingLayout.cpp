#include "Petal/Runtime/PetalRingLayout.h"

#include "Petal/Models/PetalDefinition.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::PetalRingLayout {

namespace {

constexpr double degreesPerRadian = 180.0 / std::numbers::pi;

std::vector<PetalLeafPlacement> singleRing(int count, double gapDegrees)
{
    std::vector<PetalLeafPlacement> result;
    if (count <= 0) return result;
    const double step = 360.0 / count;
    result.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        result.push_back({i, 0, i * step + gapDegrees / 2, (i + 1) * step - gapDegrees / 2, 1.0,
                          static_cast<double>(i)});
    return result;
}

}  // namespace

double pointerBearing(double dx, double dy)
{
    return std::fmod(std::atan2(dx, dy) * degreesPerRadian + 360.0, 360.0);
}

double normalizeDegrees(double degrees)
{
    const double r = std::fmod(degrees, 360.0);
    return r < 0 ? r + 360.0 : r;
}

std::optional<double> angleDegrees(double dx, double dy)
{
    if (std::sqrt(dx * dx + dy * dy) <= 0.001) return std::nullopt;
    return normalizeDegrees(std::atan2(dx, dy) * degreesPerRadian);
}

double angularDistance(double a, double b)
{
    const double d = std::abs(normalizeDegrees(a) - normalizeDegrees(b));
    return d > 180 ? 360 - d : d;
}

double angularSpan(double from, double to)
{
    const double a = normalizeDegrees(from);
    const double b = normalizeDegrees(to);
    const double span = a <= b ? b - a : 360 - a + b;
    return span > 0 ? span : 360;
}

double evenBearing(int index, int count, double rotationDegrees)
{
    const int c = count < 2 ? 1 : count;
    return normalizeDegrees(rotationDegrees + index * 360.0 / c);
}

std::vector<PetalLeafPlacement> placements(int leafCount, bool flowerLayers, double gapDegrees)
{
    const int e = leafCount < 2 ? 1 : leafCount;
    if (!flowerLayers || e < 6) return singleRing(e, gapDegrees);

    const int outer = static_cast<int>(std::ceil(2.0 * e / 3.0));
    const int inner = e - outer;
    std::vector<PetalLeafPlacement> result;
    result.reserve(static_cast<std::size_t>(e));
    const double o = 360.0 / outer;
    for (int i = 0; i < outer; ++i)
        result.push_back({i, 0, i * o + gapDegrees / 2, (i + 1) * o - gapDegrees / 2, 1.0, i + 10.0});
    const double m = 360.0 / inner;
    for (int i = 0; i < inner; ++i)
        result.push_back({outer + i, 1, i * m + gapDegrees / 2 + o / 2, (i + 1) * m - gapDegrees / 2 + o / 2, 0.72,
                          static_cast<double>(i)});
    return result;
}

std::vector<PetalLeafPlacement> customPlacements(const std::vector<std::optional<double>>& bearings,
                                                 double spanDegrees, double gapDegrees)
{
    std::vector<PetalLeafPlacement> result;
    if (bearings.empty()) return result;
    const double width = spanDegrees - gapDegrees;
    const double w = std::isnan(width) ? 25.0 : std::clamp(width, 25.0, 120.0);
    const double half = w / 2;
    const double step = 360.0 / static_cast<double>(bearings.size());
    result.reserve(bearings.size());
    for (std::size_t i = 0; i < bearings.size(); ++i) {
        const double bearing = bearings[i] ? *bearings[i] : normalizeDegrees(static_cast<double>(i) * step);
        result.push_back({static_cast<int>(i), 0, bearing - half, bearing + half, 1.0, static_cast<double>(i)});
    }
    return result;
}

std::vector<PetalLeafPlacement> placements(int leafCount, bool flowerLayers, double gapDegrees, bool customLayout,
                                           double rotationDegrees, double leafSpanDegrees,
                                           const std::vector<std::optional<double>>& leafBearings)
{
    if (customLayout) {
        std::vector<std::optional<double>> bearings(static_cast<std::size_t>(std::max(leafCount, 0)));
        for (std::size_t i = 0; i < bearings.size() && i < leafBearings.size(); ++i) bearings[i] = leafBearings[i];
        return customPlacements(bearings, leafSpanDegrees, gapDegrees);
    }
    std::vector<PetalLeafPlacement> result = placements(leafCount, flowerLayers, gapDegrees);
    if (std::fmod(std::abs(rotationDegrees), 360.0) > 0.001)
        for (PetalLeafPlacement& p : result) {
            p.startDegrees += rotationDegrees;
            p.endDegrees += rotationDegrees;
        }
    return result;
}

std::vector<PetalLeafPlacement> placements(const PetalDefinition& definition)
{
    const std::vector<PetalLeaf> leaves = definition.orderedLeaves();
    const PetalAppearance& a = definition.appearance;
    std::vector<std::optional<double>> bearings;
    bearings.reserve(leaves.size());
    for (const PetalLeaf& leaf : leaves) bearings.push_back(leaf.bearingDegrees);
    const bool custom = a.layoutMode == PetalLayoutMode::custom;
    const int count = custom ? static_cast<int>(leaves.size()) : std::max(static_cast<int>(leaves.size()), 1);
    return placements(count, a.flowerLayers, a.petalGapDegrees, custom, a.rotationDegrees, a.leafSpanDegrees,
                      bearings);
}

std::vector<PetalLeafPlacement> candidates(const std::vector<PetalLeafPlacement>& placements, double r,
                                           double outerRadius)
{
    const bool hasInner =
        std::any_of(placements.begin(), placements.end(), [](const PetalLeafPlacement& p) { return p.ring == 1; });
    const int wanted = (r < outerRadius * 0.55 && hasInner) ? 1 : 0;
    std::vector<PetalLeafPlacement> result;
    for (const PetalLeafPlacement& p : placements)
        if (p.ring == wanted) result.push_back(p);
    if (result.empty())
        for (const PetalLeafPlacement& p : placements)
            if (p.ring == 0) result.push_back(p);
    return result;
}

std::optional<int> contiguousHit(double bearing, const std::vector<PetalLeafPlacement>& candidates)
{
    if (candidates.empty()) return std::nullopt;
    std::vector<const PetalLeafPlacement*> sorted;
    sorted.reserve(candidates.size());
    for (const PetalLeafPlacement& p : candidates) sorted.push_back(&p);
    std::stable_sort(sorted.begin(), sorted.end(), [](const PetalLeafPlacement* a, const PetalLeafPlacement* b) {
        return a->midDegrees() < b->midDegrees();
    });
    const auto n = static_cast<int>(sorted.size());
    const double step = 360.0 / n;
    const double origin = sorted.front()->midDegrees() - step / 2;
    // A hair of slack keeps rounding in the centre lines from moving a
    // border bearing (0, 90, ...) into the sector before it.
    const double turned = normalizeDegrees(bearing - origin) + 1e-9;
    const int k = static_cast<int>(std::floor(turned / step)) % n;
    return sorted[static_cast<std::size_t>(k)]->leafIndex;
}

std::optional<int> nearestSectorHit(double bearing, const std::vector<PetalLeafPlacement>& candidates)
{
    std::optional<int> best;
    double bestDistance = 0;
    for (const PetalLeafPlacement& p : candidates) {
        const double d = angularDistance(bearing, p.midDegrees());
        if (std::abs(p.endDegrees - p.startDegrees) / 2 + 0.5 < d) continue;
        if (!best || d < bestDistance) {
            best = p.leafIndex;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<int> hitTest(double dx, double dy, const std::vector<PetalLeafPlacement>& placements,
                           double deadZoneRadius, double /*selectionStartRadius*/, double outerRadius,
                           bool useContiguousSectors)
{
    const double r = std::sqrt(dx * dx + dy * dy);
    if (r < deadZoneRadius) return std::nullopt;
    const double bearing = pointerBearing(dx, dy);
    const std::vector<PetalLeafPlacement> pool = candidates(placements, r, outerRadius);
    return useContiguousSectors ? contiguousHit(bearing, pool) : nearestSectorHit(bearing, pool);
}

}  // namespace vantrel::PetalRingLayout
