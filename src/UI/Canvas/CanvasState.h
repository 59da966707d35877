#pragma once

#include "Core/GraphIdentifiers.h"
#include "UI/Canvas/CanvasViewSpring.h"

#include <QObject>
#include <QPointF>

#include <memory>
#include <optional>
#include <unordered_set>

namespace vantrel {

// The view state of one graph editor: zoom and pan, grid and snap flags, the
// selection, the connection being dragged and the last pointer locations.
// It holds nothing of the graph itself and is never saved.
//
// Two spaces meet here: model space (node positions, the centre of a card)
// and view space (the canvas widget's own points, origin top-left, y down).
// A model point p is shown at p × zoom + pan.
//
// Every setter announces `changed()` once, also when the value is the same:
// observers redraw from the current values. Zoom, pan and the snap flag are
// announced by a signal of their own as well, for views that show only
// those. Main thread only.
//
// Zoom and pan can also move to new values in a spring (`springView`). The
// zoom and pan read here are then the ones shown frame by frame, and the
// targets say where they are going. Any other write of zoom or pan takes
// that value over at once and stops its spring: the latest writer wins.
class CanvasState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE assignZoom NOTIFY zoomChanged)
    Q_PROPERTY(QPointF pan READ pan WRITE assignPan NOTIFY panChanged)
    Q_PROPERTY(bool snapToGrid READ snapToGrid WRITE setSnapToGrid NOTIFY snapToGridChanged)

public:
    static constexpr double minZoom = 0.3;
    static constexpr double maxZoom = 1.5;
    static constexpr double panLimit = 1'000'000;

    // The spring of the main toolbar's zoom steps and view reset.
    static constexpr CanvasViewSpring::Timing toolbarSpring{0.2, 0.8};
    // The spring of the canvas's own view reset (its keyboard command).
    static constexpr CanvasViewSpring::Timing resetSpring{0.25, 0.85};

    // Springs run on the application's scheduler unless one is given.
    explicit CanvasState(QObject* parent = nullptr);
    explicit CanvasState(Scheduler& scheduler, QObject* parent = nullptr);
    ~CanvasState() override;

    // The guarded entry points: a zoom that is not finite becomes 1.0, any
    // other is kept within minZoom...maxZoom; a pan axis that is not finite
    // becomes 0, any other is kept within ±panLimit. One assignment each.
    void setZoom(double zoom);
    void setPan(QPointF pan);
    static double clampedZoom(double zoom);
    static QPointF clampedPan(QPointF pan);

    // Direct writes for the canvas's own handlers, which keep the zoom within
    // its bounds themselves (pan gestures add to the pan without a bound).
    void assignZoom(double zoom);
    void assignPan(QPointF pan);

    double zoom() const { return zoom_; }
    QPointF pan() const { return pan_; }

    // Moves whichever of zoom and pan is given to its value in a spring; a
    // value already in a spring turns to the new target from where it is.
    // The values are written as given (the caller keeps zoom in bounds).
    void springView(std::optional<double> zoom, std::optional<QPointF> pan, CanvasViewSpring::Timing timing);
    // Where zoom and pan are going: the spring's target while one moves
    // them, else the values themselves.
    double targetZoom() const;
    QPointF targetPan() const;
    bool isSpringing() const { return spring_->isMoving(); }

    QPointF applyTransform(QPointF model) const;
    QPointF inverseTransform(QPointF view) const;

    bool snapToGrid() const { return snapToGrid_; }
    void setSnapToGrid(bool on);
    bool showGrid() const { return showGrid_; }
    void setShowGrid(bool on);
    bool isPanningWithSpacebar() const { return isPanningWithSpacebar_; }
    void setPanningWithSpacebar(bool on);

    // The primary selected node (the one the inspector edits), every
    // selected node, and the selected connection.
    const std::optional<NodeID>& selectedNodeID() const { return selectedNodeID_; }
    void setSelectedNodeID(std::optional<NodeID> id);
    const std::unordered_set<NodeID>& selectedNodeIDs() const { return selectedNodeIDs_; }
    void setSelectedNodeIDs(std::unordered_set<NodeID> ids);
    const std::optional<ConnectionID>& selectedConnectionID() const { return selectedConnectionID_; }
    void setSelectedConnectionID(std::optional<ConnectionID> id);

    // The one connection drag in progress; the source node, the free end in
    // view space, a connection picked up from an input port, and the node
    // whose input port would take the cable now.
    bool isConnecting() const { return isConnecting_; }
    void setConnecting(bool on);
    const std::optional<NodeID>& connectionDragFromNodeID() const { return connectionDragFromNodeID_; }
    void setConnectionDragFromNodeID(std::optional<NodeID> id);
    QPointF connectionDragLocation() const { return connectionDragLocation_; }
    void setConnectionDragLocation(QPointF location);
    const std::optional<ConnectionID>& connectionToDisconnectID() const { return connectionToDisconnectID_; }
    void setConnectionToDisconnectID(std::optional<ConnectionID> id);
    const std::optional<NodeID>& highlightedConnectionTargetNodeID() const
    {
        return highlightedConnectionTargetNodeID_;
    }
    void setHighlightedConnectionTargetNodeID(std::optional<NodeID> id);

    // View-space points: the last secondary click and the last pointer
    // location over the canvas (never reset once set).
    const std::optional<QPointF>& lastContextMenuLocation() const { return lastContextMenuLocation_; }
    void setLastContextMenuLocation(std::optional<QPointF> location);
    const std::optional<QPointF>& mouseLocationInView() const { return mouseLocationInView_; }
    void setMouseLocationInView(std::optional<QPointF> location);

signals:
    void changed();
    // A spring began to move zoom or pan (other animations of the view stop).
    void springStarted();
    void zoomChanged();
    void panChanged();
    void snapToGridChanged();

private:
    void showZoom(double zoom);
    void showPan(QPointF pan);

    std::unique_ptr<CanvasViewSpring> spring_;
    double zoom_ = 1.0;
    QPointF pan_{0, 0};
    bool snapToGrid_ = false;
    bool showGrid_ = false;
    bool isPanningWithSpacebar_ = false;
    std::optional<NodeID> selectedNodeID_;
    std::unordered_set<NodeID> selectedNodeIDs_;
    std::optional<ConnectionID> selectedConnectionID_;
    bool isConnecting_ = false;
    std::optional<NodeID> connectionDragFromNodeID_;
    QPointF connectionDragLocation_{0, 0};
    std::optional<ConnectionID> connectionToDisconnectID_;
    std::optional<NodeID> highlightedConnectionTargetNodeID_;
    std::optional<QPointF> lastContextMenuLocation_;
    std::optional<QPointF> mouseLocationInView_;
};

}  // namespace vantrel
