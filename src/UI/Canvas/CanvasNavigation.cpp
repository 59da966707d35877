#include "UI/Canvas/CanvasNavigation.h"

#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/PortGeometry.h"

#include <algorithm>
#include <cmath>

namespace vantrel::CanvasNavigation {

namespace {

double boundedZoom(double zoom)
{
    return std::min(CanvasState::maxZoom, std::max(CanvasState::minZoom, zoom));
}

}  // namespace

std::optional<QRectF> nodeBounds(const std::vector<QPointF>& positions)
{
    if (positions.empty()) return std::nullopt;
    const double halfW = PortGeometry::nodeWidth / 2;
    const double halfH = PortGeometry::nodeHeight / 2;
    double left = positions.front().x() - halfW, right = positions.front().x() + halfW;
    double top = positions.front().y() - halfH, bottom = positions.front().y() + halfH;
    for (const QPointF& p : positions) {
        left = std::min(left, p.x() - halfW);
        right = std::max(right, p.x() + halfW);
        top = std::min(top, p.y() - halfH);
        bottom = std::max(bottom, p.y() + halfH);
    }
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

ViewTransform fitAll(const std::vector<QPointF>& positions, QSizeF size)
{
    const std::optional<QRectF> bounds = nodeBounds(positions);
    if (!bounds) return {};
    const double scale = std::min((size.width() - 2 * fitMargin) / std::max(bounds->width(), 1.0),
                                  (size.height() - 2 * fitMargin) / std::max(bounds->height(), 1.0));
    // A NaN scale (a node far beyond the range of doubles) falls to the lower bound.
    const double zoom = std::min(CanvasState::maxZoom, std::max(CanvasState::minZoom, scale));
    const QPointF centre = bounds->center();
    return {zoom, {size.width() / 2 - centre.x() * zoom, size.height() / 2 - centre.y() * zoom}};
}

ViewTransform scrollZoom(ViewTransform current, double deltaY, QPointF anchor)
{
    // A broken event must not leave NaN in the view state, which no later
    // gesture could repair.
    if (!std::isfinite(deltaY) || !std::isfinite(anchor.x()) || !std::isfinite(anchor.y())) return current;
    const double zoom = boundedZoom(current.zoom * (1 - 0.0005 * deltaY));
    if (zoom == current.zoom) return current;
    const QPointF pan = anchor - zoom * (anchor - current.pan) / current.zoom;
    return {zoom, pan};
}

QPointF scrollPan(QPointF pan, double deltaX, double deltaY)
{
    if (!std::isfinite(deltaX) || !std::isfinite(deltaY)) return pan;
    return {pan.x() + 0.3 * deltaX, pan.y() + 0.3 * deltaY};
}

ViewTransform pinchZoom(ViewTransform current, double magnification)
{
    if (!std::isfinite(magnification)) return current;
    const double zoom = boundedZoom(current.zoom * (1 + (magnification - 1) * 0.5));
    if (zoom == current.zoom) return current;
    return {zoom, current.pan * zoom / current.zoom};
}

}  // namespace vantrel::CanvasNavigation
