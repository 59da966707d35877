#pragma once

#include "Petal/Runtime/PetalOutlinePath.h"

#include <QPointF>
#include <QRectF>

namespace vantrel {

// The frame every leaf outline is built in: the centre and reference radius
// of a rectangle (its smaller side), the leaf's mid-angle, half span and
// inner radius, and the helpers the outlines share.
struct PetalLeafShapeFrame {
    PetalLeafShapeFrame(const QRectF& rect, double startDegrees, double endDegrees, double innerRatio);

    QPointF center;
    double radius = 0;       // R
    double midAngle = 0;     // theta m: path angle of the centre line, radians
    double halfSpan = 0;     // eta: half the sector, radians
    double innerRadius = 0;  // rI

    // A bearing (0 up, clockwise) as a path angle (0 right, clockwise on a
    // y-down screen), in radians.
    static double pathAngle(double bearingDegrees);
    // The point at a path angle and distance from the centre.
    QPointF polar(double angle, double distance) const;

    // The control point that bows the segment P -> Q by `offset`: the
    // midpoint moved along the segment's left normal (-(Q - P).y, (Q - P).x),
    // over a length of at least 0.001. Tracing a leaf out along its first
    // edge and back along the second, positive offsets pull inwards.
    static QPointF bowControlPoint(QPointF p, QPointF q, double offset);
    // A quadratic curve from the current point to `q` bowed by `offset`.
    static void bowTo(PetalOutlinePath& path, QPointF from, QPointF q, double offset);
    // Ends an outline: the inner arc from the last base point's angle back
    // to the first's, then close.
    void closeWithInnerArc(PetalOutlinePath& path, double lastBaseAngle, double firstBaseAngle) const;
};

}  // namespace vantrel
