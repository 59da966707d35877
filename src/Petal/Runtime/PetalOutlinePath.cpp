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
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (const Element& e : elements_) {
        switch (e.kind) {
        case Element::Kind::move: path.moveTo(e.to); break;
        case Element::Kind::line: path.lineTo(e.to); break;
        case Element::Kind::quad: path.quadTo(e.control1, e.to); break;
        case Element::Kind::cubic: path.cubicTo(e.control1, e.control2, e.to); break;
        case Element::Kind::arc: {
            // Through decreasing angles, in cubic pieces of at most a
            // quarter turn that start exactly at the current point: a
            // joining line of no length would give a stroke a stray mitre.
            double sweep = std::fmod(e.fromAngle - e.toAngle, 2 * std::numbers::pi);
            if (sweep < 0) sweep += 2 * std::numbers::pi;
            if (e.radius <= 0 || sweep == 0) {
                path.lineTo(e.to);
                break;
            }
            const int pieces = static_cast<int>(std::ceil(sweep / (std::numbers::pi / 2) - 1e-9));
            const double step = sweep / pieces;
            const double handle = 4.0 / 3.0 * std::tan(step / 4) * e.radius;
            double angle = e.fromAngle;
            for (int i = 0; i < pieces; ++i) {
                const double next = angle - step;
                const QPointF from = i == 0 ? path.currentPosition()
                                            : QPointF(e.control1.x() + e.radius * std::cos(angle),
                                                      e.control1.y() + e.radius * std::sin(angle));
                const QPointF to = i + 1 == pieces ? e.to
                                                   : QPointF(e.control1.x() + e.radius * std::cos(next),
                                                             e.control1.y() + e.radius * std::sin(next));
                // Tangents of a decreasing angle point along (sin, -cos).
                const QPointF c1 = from + QPointF(std::sin(angle), -std::cos(angle)) * handle;
                const QPointF c2 = to - QPointF(std::sin(next), -std::cos(next)) * handle;
                path.cubicTo(c1, c2, to);
                angle = next;
            }
            break;
        }
        case Element::Kind::close: path.closeSubpath(); break;
        }
    }
    return path;
}

}  // namespace vantrel
