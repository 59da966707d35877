#include "Petal/Runtime/PetalLeafShape.h"

#include "Petal/Runtime/FlowerPetalShape.h"
#include "Petal/Runtime/PetalLeafShapeFrame.h"

#include <QPainterPath>

namespace vantrel {

namespace {

using Frame = PetalLeafShapeFrame;

// Bow offsets share one form: 10 + 28 x.
constexpr double bow(double x) { return 10 + 28 * x; }

}  // namespace

PetalOutlinePath PetalLeafShape::outline(const QRectF& rect) const
{
    switch (family) {
    case PetalShapeFamily::wedge:
        return FlowerPetalShape{startDegrees, endDegrees, innerRatio, roundness, bend, tipRoundness}.outline(rect);
    case PetalShapeFamily::pointedLeaf: return organicLeaf(rect, 0.92, 0.55, 0.42);
    case PetalShapeFamily::lotus: return organicLeaf(rect, 0.72, 0.95, 0.7);
    case PetalShapeFamily::blade: return organicLeaf(rect, 0.98, 0.32, 0.28);
    case PetalShapeFamily::oval:
    case PetalShapeFamily::daisy: return ovalPetal(rect);
    case PetalShapeFamily::heart:
    case PetalShapeFamily::rose: return heartPetal(rect);
    case PetalShapeFamily::tulip: return tulipPetal(rect);
    case PetalShapeFamily::orchid:
    case PetalShapeFamily::maple: return orchidPetal(rect);
    }
    return FlowerPetalShape{startDegrees, endDegrees, innerRatio, roundness, bend, tipRoundness}.outline(rect);
}

QPainterPath PetalLeafShape::path(const QRectF& rect) const { return outline(rect).painterPath(); }

PetalOutlinePath PetalLeafShape::organicLeaf(const QRectF& rect, double tipSharpness, double waist,
                                             double baseNarrow) const
{
    const Frame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double m = f.midAngle;
    const double rW = (0.55 + 0.1 * bend) * R;
    const double rT = (0.88 + 0.1 * roundness) * R * tipSharpness;
    const double omega = f.halfSpan * (0.55 + 0.45 * waist) * (0.7 + 0.3 * roundness);
    const double beta = f.halfSpan * baseNarrow;
    const double kB = bow(0.8 * bend);

    PetalOutlinePath path;
    const QPointF base1 = f.polar(m - beta, f.innerRadius);
    const QPointF waist1 = f.polar(m - omega, rW);
    const QPointF waist2 = f.polar(m + omega, rW);
    path.moveTo(base1);
    Frame::bowTo(path, base1, waist1, kB);
    if (tipRoundness > 0.2) {
        const double tau = 0.12 * tipRoundness;
        const QPointF t1 = f.polar(m - tau, 0.97 * rT);
        const QPointF t = f.polar(m, rT);
        const QPointF t2 = f.polar(m + tau, 0.97 * rT);
        const double kT = bow(bend);
        Frame::bowTo(path, waist1, t1, kT);
        path.quadTo(t1, t);
        path.quadTo(t, t2);
        Frame::bowTo(path, t2, waist2, kT);
    } else {
        const QPointF t = f.polar(m, rT);
        const double kT = bow(1.1 * bend);
        Frame::bowTo(path, waist1, t, kT);
        Frame::bowTo(path, t, waist2, kT);
    }
    Frame::bowTo(path, waist2, f.polar(m + beta, f.innerRadius), kB);
    f.closeWithInnerArc(path, m + beta, m - beta);
    return path;
}

PetalOutlinePath PetalLeafShape::ovalPetal(const QRectF& rect) const
{
    const Frame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double m = f.midAngle;
    const double omega = f.halfSpan * (0.85 + 0.15 * roundness);
    const double kS = bow(0.9 + 0.4 * bend);
    const QPointF b1 = f.polar(m - 0.55 * omega, f.innerRadius);
    const QPointF s1 = f.polar(m - omega, 0.58 * R);
    const QPointF t = f.polar(m, (0.9 + 0.08 * roundness) * R);
    const QPointF s2 = f.polar(m + omega, 0.58 * R);
    const QPointF b2 = f.polar(m + 0.55 * omega, f.innerRadius);

    PetalOutlinePath path;
    path.moveTo(b1);
    path.cubicTo(Frame::bowControlPoint(b1, s1, kS), Frame::bowControlPoint(s1, t, 24), t);
    path.cubicTo(Frame::bowControlPoint(t, s2, 24), Frame::bowControlPoint(s2, b2, kS), b2);
    f.closeWithInnerArc(path, m + 0.55 * omega, m - 0.55 * omega);
    return path;
}

PetalOutlinePath PetalLeafShape::heartPetal(const QRectF& rect) const
{
    const Frame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double m = f.midAngle;
    const double sigma = f.halfSpan * (0.95 + 0.2 * bend);
    const double t = 0.07 + 0.04 * (1 - tipRoundness);
    const double rL = (0.86 + 0.1 * roundness) * R;
    const double kB = bow(bend + 1.1);
    const double kL = bow(0.7);
    const QPointF b1 = f.polar(m - 0.4 * sigma, f.innerRadius);
    const QPointF l1 = f.polar(m - 0.85 * sigma, 0.72 * R);
    const QPointF t1 = f.polar(m - t, rL);
    const QPointF notch = f.polar(m, 0.88 * rL);
    const QPointF t2 = f.polar(m + t, rL);
    const QPointF l2 = f.polar(m + 0.85 * sigma, 0.72 * R);
    const QPointF b2 = f.polar(m + 0.4 * sigma, f.innerRadius);

    PetalOutlinePath path;
    path.moveTo(b1);
    Frame::bowTo(path, b1, l1, kB);
    Frame::bowTo(path, l1, t1, kL);
    path.quadTo(t1, notch);
    path.quadTo(notch, t2);
    Frame::bowTo(path, t2, l2, kL);
    Frame::bowTo(path, l2, b2, kB);
    f.closeWithInnerArc(path, m + 0.4 * sigma, m - 0.4 * sigma);
    return path;
}

PetalOutlinePath PetalLeafShape::tulipPetal(const QRectF& rect) const
{
    const Frame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double m = f.midAngle;
    const double sigma = f.halfSpan * (0.75 + 0.2 * bend);
    const double t = 0.05 + 0.08 * tipRoundness;
    const double rT = (0.88 + 0.08 * roundness) * R;
    const double kB = 10 - 28 * (0.6 + 0.3 * bend);
    const double kS = bow(0.4);
    const QPointF b1 = f.polar(m - 0.5 * sigma, f.innerRadius);
    const QPointF s1 = f.polar(m - sigma, 0.62 * R);
    const QPointF t1 = f.polar(m - t, rT);
    const QPointF t2 = f.polar(m + t, rT);
    const QPointF s2 = f.polar(m + sigma, 0.62 * R);
    const QPointF b2 = f.polar(m + 0.5 * sigma, f.innerRadius);

    PetalOutlinePath path;
    path.moveTo(b1);
    path.cubicTo(Frame::bowControlPoint(b1, s1, kB), Frame::bowControlPoint(s1, t1, kS), t1);
    path.lineTo(t2);
    path.cubicTo(Frame::bowControlPoint(t2, s2, kS), Frame::bowControlPoint(s2, b2, kB), b2);
    f.closeWithInnerArc(path, m + 0.5 * sigma, m - 0.5 * sigma);
    return path;
}

PetalOutlinePath PetalLeafShape::orchidPetal(const QRectF& rect) const
{
    const Frame f(rect, startDegrees, endDegrees, innerRatio);
    const double R = f.radius;
    const double m = f.midAngle;
    const double sigma = f.halfSpan * (0.88 + 0.12 * bend);
    const double rP = (0.84 + 0.1 * roundness) * R;
    const double rT = (0.72 + 0.08 * tipRoundness) * rP;
    const double kA = 10 - 28 * 0.8;
    const double kW = bow(0.9);
    const QPointF b1 = f.polar(m - 0.42 * sigma, f.innerRadius);
    const QPointF a1 = f.polar(m - sigma, 0.47 * R);
    const QPointF w1 = f.polar(m - 0.52 * sigma, 0.62 * R);
    const QPointF t1 = f.polar(m - 0.234 * sigma, rT);
    const QPointF t = f.polar(m, rP);
    const QPointF t2 = f.polar(m + 0.234 * sigma, rT);
    const QPointF w2 = f.polar(m + 0.52 * sigma, 0.62 * R);
    const QPointF a2 = f.polar(m + sigma, 0.47 * R);
    const QPointF b2 = f.polar(m + 0.42 * sigma, f.innerRadius);

    PetalOutlinePath path;
    path.moveTo(b1);
    Frame::bowTo(path, b1, a1, kA);
    Frame::bowTo(path, a1, w1, kW);
    path.quadTo(w1, t1);
    path.quadTo(t1, t);
    path.quadTo(t, t2);
    path.quadTo(t2, w2);
    Frame::bowTo(path, w2, a2, kW);
    Frame::bowTo(path, a2, b2, kA);
    f.closeWithInnerArc(path, m + 0.42 * sigma, m - 0.42 * sigma);
    return path;
}

}  // namespace vantrel
