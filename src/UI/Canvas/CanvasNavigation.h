#pragma once

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <optional>
#include <vector>

namespace vantrel {

// The arithmetic of the canvas's zoom and pan gestures, kept apart from the
// widget so that it can be checked number by number. Every zoom it returns
// lies within the canvas state's bounds.
namespace CanvasNavigation {

struct ViewTransform {
    double zoom = 1.0;
    QPointF pan{0, 0};

    friend bool operator==(const ViewTransform&, const ViewTransform&) = default;
};

// Margin left around the graph by fit-all, on each side, in view points.
inline constexpr double fitMargin = 80;

// The union of the 220 × 70 node boxes around the given node positions;
// none for no nodes.
std::optional<QRectF> nodeBounds(const std::vector<QPointF>& positions);

// The zoom and pan that show every node in a view of `size`, centred; zoom
// 1 and pan (0, 0) for no nodes.
ViewTransform fitAll(const std::vector<QPointF>& positions, QSizeF size);

// Zoom by a scroll with Ctrl held: `deltaY` as the wheel reports it (a
// positive delta zooms out); the model point under `anchor` (view space)
// stays under it. At a bound the transform stays unchanged; so it does for
// a delta or anchor that is not finite (the pan and pinch below likewise).
ViewTransform scrollZoom(ViewTransform current, double deltaY, QPointF anchor);

// A plain scroll pans by 0.3 of each delta, without a bound.
QPointF scrollPan(QPointF pan, double deltaX, double deltaY);

// One change of a pinch, `magnification` being the cumulative scale since
// the pinch began: the factor applies to the zoom at this change, and the
// view's top-left corner stays on the same model point.
ViewTransform pinchZoom(ViewTransform current, double magnification);

}  // namespace CanvasNavigation

}  // namespace vantrel
