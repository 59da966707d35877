#include "UI/Canvas/CanvasGrid.h"

#include <algorithm>
#include <cmath>

namespace vantrel::CanvasGrid {

namespace {

// A view of absurd size (or a broken zoom) must not ask for millions of lines.
constexpr double maxLinesPerAxis = 20000;

std::vector<Line> axis(double extent, double spacing, double panAxis)
{
    std::vector<Line> out;
    const double counted = std::ceil(extent / std::max(spacing, 1.0)) + 2;
    if (!(counted > 0)) return out;  // also NaN
    const int count = static_cast<int>(std::min(counted, maxLinesPerAxis));
    // fmod keeps the sign of the pan, so with a negative pan the first line
    // lies left of (above) the view.
    const double offset = std::isfinite(panAxis) ? std::fmod(panAxis, spacing) : 0;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.push_back({i * spacing + offset, i % 5 == 0});
    return out;
}

}  // namespace

Lines lines(QSizeF size, double zoom, QPointF pan)
{
    Lines result;
    result.spacing = modelSpacing * zoom;
    if (!(result.spacing > 0) || !std::isfinite(result.spacing)) return result;
    result.vertical = axis(size.width(), result.spacing, pan.x());
    result.horizontal = axis(size.height(), result.spacing, pan.y());
    return result;
}

}  // namespace vantrel::CanvasGrid
