#include "UI/Canvas/CanvasState.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

CanvasState::CanvasState(QObject* parent) : QObject(parent) {}

void CanvasState::assignZoom(double zoom)
{
    if (zoom == zoom_) return;
    zoom_ = zoom;
    emit zoomChanged();
}

void CanvasState::assignPan(QPointF pan)
{
    if (pan == pan_) return;
    pan_ = pan;
    emit panChanged();
}

void CanvasState::setSnapToGrid(bool snap)
{
    if (snap == snapToGrid_) return;
    snapToGrid_ = snap;
    emit snapToGridChanged();
}

void CanvasState::setZoom(double zoom)
{
    assignZoom(std::isfinite(zoom) ? std::clamp(zoom, minimumZoom, maximumZoom) : 1.0);
}

void CanvasState::setPan(QPointF pan)
{
    if (!std::isfinite(pan.x()) || !std::isfinite(pan.y())) pan = {};
    assignPan(pan);
}

}  // namespace vantrel
