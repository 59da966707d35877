#include "Petal/Runtime/PetalDirectionalSplitLayout.h"

#include "Petal/Runtime/PetalRingLayout.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vantrel::PetalDirectionalSplitLayout {

bool isSupported(int entryCount) { return entryCount >= minimumEntryCount && entryCount <= maximumEntryCount; }

std::vector<PetalDirectionalSplitItem> items(int entryCount, double bearingDegrees, double baseDiameter)
{
    std::vector<PetalDirectionalSplitItem> result;
    if (!isSupported(entryCount)) return result;
    // Fewer bubbles are larger; all stay within 110...220 points.
    static constexpr std::array<double, 5> sizeFactor{0.68, 0.62, 0.56, 0.51, 0.46};
    const int n = entryCount;
    const double b = baseDiameter;
    const double diameter = std::clamp(sizeFactor[static_cast<std::size_t>(n - 2)] * b, 110.0, 220.0);
    const double spread = std::min(22.0 * (n - 1), 112.0);
    const double step = spread / (n - 1);
    const double half = std::clamp(112.0 / n, 34.0, 58.0) / 2;
    result.reserve(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = bearingDegrees + i * step - spread / 2;
        const double radians = a * std::numbers::pi / 180.0;
        result.push_back({i, std::sin(radians) * 0.47 * b, std::cos(radians) * 0.47 * b, diameter, a - half, a + half,
                          0.4 * b, 0.47 * b + 0.56 * diameter});
    }
    return result;
}

std::optional<int> hitTest(double dx, double dy, const std::vector<PetalDirectionalSplitItem>& items)
{
    const std::optional<double> bearing = PetalRingLayout::angleDegrees(dx, dy);
    if (!bearing) return std::nullopt;
    const double r = std::sqrt(dx * dx + dy * dy);
    std::optional<int> best;
    double bestDistance = 0;
    for (const PetalDirectionalSplitItem& item : items) {
        if (r < item.innerRadius - 8 || r > item.outerRadius + 8) continue;
        const double mid = PetalRingLayout::normalizeDegrees((item.startDegrees + item.endDegrees) / 2);
        const double d = PetalRingLayout::angularDistance(*bearing, mid);
        if (d > std::abs(item.endDegrees - item.startDegrees) / 2 + 5) continue;
        if (!best || d < bestDistance) {
            best = item.entryIndex;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace vantrel::PetalDirectionalSplitLayout
