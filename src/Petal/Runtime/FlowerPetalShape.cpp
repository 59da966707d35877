#include "Petal/Runtime/FlowerPetalShape.h"

#include "Petal/Runtime/PetalLeafShapeFrame.h"

#include <QPainterPath>

namespace vantrel {

PetalOutlinePath FlowerPetalShape::outline(const QRectF& rect) const
{
    const PetalLeafShapeFrame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double thetaS = PetalLeafShapeFrame::pathAngle(startDegrees);
    const double thetaE = PetalLeafShapeFrame::pathAngle(endDegrees);
    const double t = 0.08 + 0.22 * tipRoundness;
    const double rO = R * (0.9 + 0.14 * roundness);
    const double k1 = 10 + 28 * (roundness * (bend + 0.35));
    const double k2 = 10 + 28 * (0.5 * roundness * (bend + 0.35));

    PetalOutlinePath path;
    const QPointF sideStart = f.polar(thetaS, 0.76 * R);
    const QPointF crown1 = f.polar(f.midAngle - t, 0.96 * rO);
    const QPointF tip = f.polar(f.midAngle, rO);
    const QPointF crown2 = f.polar(f.midAngle + t, 0.96 * rO);
    const QPointF sideEnd = f.polar(thetaE, 0.76 * R);
    path.moveTo(f.polar(thetaS, f.innerRadius));
    path.lineTo(sideStart);
    PetalLeafShapeFrame::bowTo(path, sideStart, crown1, k1);
    PetalLeafShapeFrame::bowTo(path, crown1, tip, k2);
    PetalLeafShapeFrame::bowTo(path, tip, crown2, k2);
    PetalLeafShapeFrame::bowTo(path, crown2, sideEnd, k1);
    path.lineTo(f.polar(thetaE, f.innerRadius));
    f.closeWithInnerArc(path, thetaE, thetaS);
    return path;
}

QPainterPath FlowerPetalShape::path(const QRectF& rect) const { return outline(rect).painterPath(); }

}  // namespace vantrel
