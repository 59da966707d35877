#include "Petal/Runtime/PetalOutlinePath.h"

#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace vantrel {

void PetalOutlinePath::moveTo(QPointF p) { elements_.push_back({Element::Kind::move, p, {}, {}, 0, 0, 0}); }

void PetalOutlinePath::lineTo(QPointF p) { elements_.push_back({Element::Kind::line, p, {}, {}, 0, 0, 0}); }

void PetalOutlinePath::quadTo(QPointF control, QPointF p)
{
    elements_.push_back({Element::Kind::quad, p, control, {}, 0, 0, 0});
}

void PetalOutlinePath::cubicTo(QPointF control1, QPointF control2, QPointF p)
{
    elements_.push_back({Element::Kind::cubic, p, control1, control2, 0, 0, 0});
}

void PetalOutlinePath::arcBack(QPointF center, double radius, double fromAngle, double toAngle)
{
    const QPointF end(center.x() + radius * std::cos(toAngle), center.y() + radius * std::sin(toAngle));
    elements_.push_back({Element::Kind::arc, end, center, {}, radius, fromAngle, toAngle});
}

void PetalOutlinePath::close() { elements_.push_back({Element::Kind::close, {}, {}, {}, 0, 0, 0}); }

QPainterPath PetalOutlinePath::painterPath() const
{
    constexpr double degrees = 180.0 / std::numbers::pi;
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Element& e : elements_) {
        switch (e.kind) {
        case Element::Kind::move: path.moveTo(e.to); break;
        case Element::Kind::line: path.lineTo(e.to); break;
        case Element::Kind::quad: path.quadTo(e.control1, e.to); break;
        case Element::Kind::cubic: path.cubicTo(e.control1, e.control2, e.to); break;
        case Element::Kind::arc: {
            // Qt counts angles counter-clockwise on screen, the path angles
            // run clockwise: decreasing path angles are a positive sweep.
            double sweep = std::fmod((e.fromAngle - e.toAngle) * degrees, 360.0);
            if (sweep < 0) sweep += 360.0;
            const QRectF box(e.control1.x() - e.radius, e.control1.y() - e.radius, 2 * e.radius, 2 * e.radius);
            if (e.radius <= 0 || sweep == 0)
                path.lineTo(e.to);
            else
                path.arcTo(box, -e.fromAngle * degrees, sweep);
            break;
        }
        case Element::Kind::close: path.closeSubpath(); break;
        }
    }
    return path;
}

}  // namespace vantrel
