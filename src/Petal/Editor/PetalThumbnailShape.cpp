#include "Petal/Editor/PetalThumbnailShape.h"

#include <QPainterPath>

#include <algorithm>
#include <vector>

namespace vantrel {

namespace {

// A point of the left half: across, in leaf half-widths from the middle
// line (negative is left); down, in leaf heights from the top, the middle
// or the bottom edge.
struct Point {
    enum class From { top, middle, bottom };
    double across;
    From from;
    double down;
};

// A curve of the left half, in drawing order.
struct Curve {
    Point end;
    Point control1;
    Point control2;
};

// The left half of an outline, from the top centre down to the base. A
// flat base runs straight across to the mirrored end of the last curve.
struct HalfOutline {
    std::vector<Curve> curves;
};

using F = Point::From;

const HalfOutline& halfOutline(PetalShapeFamily family)
{
    static const HalfOutline wedge{{
        {{-1, F::top, 0.55}, {-0.25, F::top, 0.2}, {-1.15, F::top, 0.28}},
        {{0, F::bottom, 0}, {-0.75, F::top, 0.68}, {-0.25, F::bottom, -0.03}},
    }};
    static const HalfOutline lance{{
        {{-0.7, F::middle, 0}, {-0.18, F::top, 0.2}, {-0.62, F::top, 0.36}},
        {{0, F::bottom, 0}, {-0.48, F::top, 0.78}, {-0.18, F::bottom, -0.04}},
    }};
    static const HalfOutline spoon{{
        {{-1, F::middle, 0}, {-0.32, F::top, 0.14}, {-1.05, F::top, 0.35}},
        {{0, F::bottom, 0}, {-0.95, F::top, 0.72}, {-0.3, F::bottom, -0.06}},
    }};
    static const HalfOutline heart{{
        {{-0.82, F::top, 0.48}, {-0.05, F::top, 0.1}, {-1.12, F::top, 0.12}},
        {{0, F::bottom, 0}, {-0.82, F::top, 0.72}, {-0.35, F::bottom, -0.06}},
    }};
    static const HalfOutline crown{{
        {{-1, F::top, 0.38}, {-0.35, F::top, 0.1}, {-1.05, F::top, 0.05}},
        {{-0.55, F::bottom, 0}, {-0.9, F::top, 0.6}, {-0.7, F::bottom, -0.04}},
    }};
    switch (family) {
    case PetalShapeFamily::wedge: return wedge;
    case PetalShapeFamily::pointedLeaf:
    case PetalShapeFamily::blade: return lance;
    case PetalShapeFamily::oval:
    case PetalShapeFamily::lotus:
    case PetalShapeFamily::daisy: return spoon;
    case PetalShapeFamily::heart:
    case PetalShapeFamily::rose: return heart;
    case PetalShapeFamily::tulip:
    case PetalShapeFamily::orchid:
    case PetalShapeFamily::maple: return crown;
    }
    return wedge;
}

// The leaf's frame inside a rectangle.
struct Frame {
    explicit Frame(const QRectF& rect)
    {
        const double m = 0.16 * std::min(rect.width(), rect.height());
        const QRectF r = rect.adjusted(m, m, -m, -m);
        cx = r.center().x();
        top = r.top();
        middle = r.center().y();
        bottom = r.bottom();
        height = r.height();
        halfWidth = 0.38 * r.width();
    }

    QPointF left(const Point& p) const { return {cx + p.across * halfWidth, edge(p.from) + p.down * height}; }
    QPointF right(const Point& p) const { return {cx - p.across * halfWidth, edge(p.from) + p.down * height}; }
    double edge(F from) const { return from == F::top ? top : from == F::middle ? middle : bottom; }

    double cx, top, middle, bottom, height, halfWidth;
};

}  // namespace

PetalOutlinePath PetalThumbnailShape::outline(const QRectF& rect) const
{
    const Frame frame(rect);
    const std::vector<Curve>& curves = halfOutline(family).curves;
    PetalOutlinePath path;
    path.moveTo({frame.cx, frame.top});
    for (const Curve& c : curves) path.cubicTo(frame.left(c.control1), frame.left(c.control2), frame.left(c.end));
    const Point& base = curves.back().end;
    if (base.across != 0) path.lineTo(frame.right(base));
    // Back up the right side: the left curves mirrored, last first, each
    // run backwards (its controls swapped), ending at the top centre.
    for (auto c = curves.rbegin(); c != curves.rend(); ++c) {
        const auto next = std::next(c);
        const QPointF end = next == curves.rend() ? QPointF(frame.cx, frame.top) : frame.right(next->end);
        path.cubicTo(frame.right(c->control2), frame.right(c->control1), end);
    }
    path.close();
    return path;
}

QPainterPath PetalThumbnailShape::path(const QRectF& rect) const { return outline(rect).painterPath(); }

}  // namespace vantrel
