#pragma once

#include <QObject>
#include <QPointF>

namespace vantrel {

// The view state of one graph editor: zoom, pan and the snap flag. Each
// editor window owns one and never saves it. A model point is drawn at
// model × zoom + pan.
class CanvasState : public QObject {
    Q_OBJECT
    Q_PROPERTY(double zoom READ zoom WRITE assignZoom NOTIFY zoomChanged)
    Q_PROPERTY(QPointF pan READ pan WRITE assignPan NOTIFY panChanged)
    Q_PROPERTY(bool snapToGrid READ snapToGrid WRITE setSnapToGrid NOTIFY snapToGridChanged)

public:
    static constexpr double minimumZoom = 0.3;
    static constexpr double maximumZoom = 1.5;

    explicit CanvasState(QObject* parent = nullptr);

    double zoom() const { return zoom_; }
    QPointF pan() const { return pan_; }
    bool snapToGrid() const { return snapToGrid_; }

    // Plain assignments: callers keep the zoom within range themselves.
    void assignZoom(double zoom);
    void assignPan(QPointF pan);
    void setSnapToGrid(bool snap);

    // Clamps to minimumZoom...maximumZoom; a value that is not finite becomes 1.
    void setZoom(double zoom);
    void setPan(QPointF pan);

signals:
    void zoomChanged();
    void panChanged();
    void snapToGridChanged();

private:
    double zoom_ = 1.0;
    QPointF pan_;
    bool snapToGrid_ = false;
};

}  // namespace vantrel
