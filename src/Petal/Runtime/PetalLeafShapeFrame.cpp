#include "Petal/Runtime/PetalLeafShapeFrame.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel {

PetalLeafShapeFrame::PetalLeafShapeFrame(const QRectF& rect, double startDegrees, double endDegrees, double innerRatio)
    : center(rect.x() + rect.width() / 2, rect.y() + rect.height() / 2),
      radius(std::min(rect.width(), rect.height()) / 2),
      midAngle(pathAngle((startDegrees + endDegrees) / 2)),
      halfSpan(std::abs(endDegrees - startDegrees) / 2 * std::numbers::pi / 180),
      innerRadius(innerRatio * radius)
{
}

double PetalLeafShapeFrame::pathAngle(double bearingDegrees) { return (bearingDegrees - 90) * std::numbers::pi / 180; }

QPointF PetalLeafShapeFrame::polar(double angle, double distance) const
{
    return {center.x() + distance * std::cos(angle), center.y() + distance * std::sin(angle)};
}

QPointF PetalLeafShapeFrame::bowControlPoint(QPointF p, QPointF q, double offset)
{
    const double dx = q.x() - p.x();
    const double dy = q.y() - p.y();
    const double length = std::max(std::hypot(dx, dy), 0.001);
    return {(p.x() + q.x()) / 2 - dy / length * offset, (p.y() + q.y()) / 2 + dx / length * offset};
}

void PetalLeafShapeFrame::bowTo(PetalOutlinePath& path, QPointF from, QPointF q, double offset)
{
    path.quadTo(bowControlPoint(from, q, offset), q);
}

void PetalLeafShapeFrame::closeWithInnerArc(PetalOutlinePath& path, double lastBaseAngle, double firstBaseAngle) const
{
    path.arcBack(center, innerRadius, lastBaseAngle, firstBaseAngle);
    path.close();
}

}  // namespace vantrel
