#include "UI/Canvas/CanvasState.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

namespace {

template <class T>
void assign(CanvasState& state, T& field, T value)
{
    field = std::move(value);
    emit state.changed();
}

double clampedPanAxis(double value)
{
    if (!std::isfinite(value)) return 0;
    return std::min(CanvasState::panLimit, std::max(-CanvasState::panLimit, value));
}

}  // namespace

CanvasState::CanvasState(QObject* parent) : QObject(parent) {}

double CanvasState::clampedZoom(double zoom)
{
    if (!std::isfinite(zoom)) return 1.0;
    return std::min(maxZoom, std::max(minZoom, zoom));
}

QPointF CanvasState::clampedPan(QPointF pan)
{
    return {clampedPanAxis(pan.x()), clampedPanAxis(pan.y())};
}

void CanvasState::setZoom(double zoom) { assignZoom(clampedZoom(zoom)); }
void CanvasState::setPan(QPointF pan) { assignPan(clampedPan(pan)); }

void CanvasState::assignZoom(double zoom)
{
    zoom_ = zoom;
    emit zoomChanged();
    emit changed();
}

void CanvasState::assignPan(QPointF pan)
{
    pan_ = pan;
    emit panChanged();
    emit changed();
}

QPointF CanvasState::applyTransform(QPointF model) const
{
    return {model.x() * zoom_ + pan_.x(), model.y() * zoom_ + pan_.y()};
}

QPointF CanvasState::inverseTransform(QPointF view) const
{
    return {(view.x() - pan_.x()) / zoom_, (view.y() - pan_.y()) / zoom_};
}

void CanvasState::setSnapToGrid(bool on)
{
    snapToGrid_ = on;
    emit snapToGridChanged();
    emit changed();
}
void CanvasState::setShowGrid(bool on) { assign(*this, showGrid_, on); }
void CanvasState::setPanningWithSpacebar(bool on) { assign(*this, isPanningWithSpacebar_, on); }
void CanvasState::setSelectedNodeID(std::optional<NodeID> id) { assign(*this, selectedNodeID_, id); }
void CanvasState::setSelectedNodeIDs(std::unordered_set<NodeID> ids) { assign(*this, selectedNodeIDs_, std::move(ids)); }
void CanvasState::setSelectedConnectionID(std::optional<ConnectionID> id) { assign(*this, selectedConnectionID_, id); }
void CanvasState::setConnecting(bool on) { assign(*this, isConnecting_, on); }
void CanvasState::setConnectionDragFromNodeID(std::optional<NodeID> id)
{
    assign(*this, connectionDragFromNodeID_, id);
}
void CanvasState::setConnectionDragLocation(QPointF location) { assign(*this, connectionDragLocation_, location); }
void CanvasState::setConnectionToDisconnectID(std::optional<ConnectionID> id)
{
    assign(*this, connectionToDisconnectID_, id);
}
void CanvasState::setHighlightedConnectionTargetNodeID(std::optional<NodeID> id)
{
    assign(*this, highlightedConnectionTargetNodeID_, id);
}
void CanvasState::setLastContextMenuLocation(std::optional<QPointF> location)
{
    assign(*this, lastContextMenuLocation_, location);
}
void CanvasState::setMouseLocationInView(std::optional<QPointF> location)
{
    assign(*this, mouseLocationInView_, location);
}

}  // namespace vantrel
