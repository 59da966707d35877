#include "Petal/Runtime/AnnotationStrokePath.h"

#include <algorithm>

namespace vantrel::AnnotationStrokePath {

QPainterPath path(const std::vector<QPointF>& points)
{
    QPainterPath result;
    if (points.empty()) return result;
    result.moveTo(points.front());
    const std::size_t n = points.size();
    if (n == 1) return result;
    if (n == 2) {
        result.lineTo(points[1]);
        return result;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const QPointF p0 = points[i == 0 ? 0 : i - 1];
        const QPointF p1 = points[i];
        const QPointF p2 = points[i + 1];
        const QPointF p3 = points[std::min(i + 2, n - 1)];
        result.cubicTo(p1 + (p2 - p0) / 6, p2 - (p3 - p1) / 6, p2);
    }
    return result;
}

}  // namespace vantrel::AnnotationStrokePath
