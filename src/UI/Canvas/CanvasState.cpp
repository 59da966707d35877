#include "UI/Canvas/CanvasState.h"

#include "Platform/Time/Scheduler.h"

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

CanvasState::CanvasState(QObject* parent) : CanvasState(Scheduler::system(), parent) {}

CanvasState::CanvasState(Scheduler& scheduler, QObject* parent)
    : QObject(parent),
      spring_(std::make_unique<CanvasViewSpring>(scheduler, this,
                                                 [this](std::optional<double> zoom, std::optional<QPointF> pan) {
                                                     if (zoom) showZoom(*zoom);
                                                     if (pan) showPan(*pan);
                                                 }))
{
}

CanvasState::~CanvasState() = default;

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
    spring_->releaseZoom();
    showZoom(zoom);
}

void CanvasState::assignPan(QPointF pan)
{
    spring_->releasePan();
    showPan(pan);
}

void CanvasState::showZoom(double zoom)
{
    zoom_ = zoom;
    emit zoomChanged();
    emit changed();
}

void CanvasState::showPan(QPointF pan)
{
    pan_ = pan;
    emit panChanged();
    emit changed();
}

void CanvasState::springView(std::optional<double> zoom, std::optional<QPointF> pan, CanvasViewSpring::Timing timing)
{
    if (!zoom && !pan) return;
    spring_->moveTo(zoom, pan, zoom_, pan_, timing);
    emit springStarted();
    // The targets are news at once: the toolbar's percentage shows them.
    emit changed();
}

double CanvasState::targetZoom() const { return spring_->zoomTarget().value_or(zoom_); }
QPointF CanvasState::targetPan() const { return spring_->panTarget().value_or(pan_); }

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
