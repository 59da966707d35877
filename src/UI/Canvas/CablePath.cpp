#include "UI/Canvas/CablePath.h"

namespace vantrel {

CablePath CablePath::between(QPointF start, QPointF end)
{
    const double midX = (start.x() + end.x()) / 2;
    return {start, {midX, start.y()}, {midX, end.y()}, end};
}

QPainterPath CablePath::path() const
{
    QPainterPath p(start);
    p.cubicTo(control1, control2, end);
    return p;
}

std::optional<double> CablePath::ghostGlowFactor(double distance)
{
    if (distance > 140) return 1.0;
    if (distance > 60) return (distance - 60) / 80 * 0.8;
    return std::nullopt;
}

}  // namespace vantrel
