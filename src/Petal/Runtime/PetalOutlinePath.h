#pragma once

#include <QPointF>

#include <vector>

class QPainterPath;

namespace vantrel {

// A leaf outline as the shapes build it: moves, lines, quadratic and cubic
// curves, arcs of a circle and closes, kept as given so that their points
// can be checked, then turned into a QPainterPath to fill and stroke.
class PetalOutlinePath {
public:
    struct Element {
        enum class Kind { move, line, quad, cubic, arc, close };
        Kind kind = Kind::move;
        QPointF to;          // end point (move, line, quad, cubic, arc)
        QPointF control1;    // quad and cubic; the arc's centre
        QPointF control2;    // cubic
        double radius = 0;   // arc
        double fromAngle = 0;  // arc, path angle in radians (0 right, growing clockwise on screen)
        double toAngle = 0;    // arc; the arc runs through decreasing angles
    };

    void moveTo(QPointF p);
    void lineTo(QPointF p);
    void quadTo(QPointF control, QPointF p);
    void cubicTo(QPointF control1, QPointF control2, QPointF p);
    // An arc of the circle about `center` from `fromAngle` back to `toAngle`
    // through decreasing angles (counter-clockwise on a y-down screen),
    // starting at the current point.
    void arcBack(QPointF center, double radius, double fromAngle, double toAngle);
    void close();

    const std::vector<Element>& elements() const { return elements_; }
    QPainterPath painterPath() const;

private:
    std::vector<Element> elements_;
};

}  // namespace vantrel
