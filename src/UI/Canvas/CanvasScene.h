#pragma once

#include "Core/GraphIdentifiers.h"
#include "Platform/TouchpadPinchFeed.h"
#include "UI/Canvas/CanvasNavigation.h"
#include "UI/Canvas/CanvasPainter.h"
#include "UI/Canvas/NodePulse.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

class QEasingCurve;
class QVariantAnimation;

namespace vantrel {

class CanvasState;
class FitAllTrigger;
class GraphEngine;
class ScrollZoomCatcher;

// The zoomable, pannable drawing surface of a graph editor: backdrop, grid,
// cables, node cards and the ghost cable of the engine's graph, painted
// with QPainter. It keeps no document of its own: it reads the engine's
// graph and the canvas state at every redraw and changes only the state's
// view fields (zoom, pan, selection clearing, pointer locations).
//
// Input: Ctrl+wheel zooms about the pointer, a plain wheel pans, a touchpad
// pinch zooms (as the display server delivers it, else from the
// application's own gesture source while the pointer is over the canvas), a
// drag with the space bar held pans, a double click fits the graph into view, a click on empty
// canvas clears the selection. Secondary clicks and pointer moves are
// recorded for the context menu and for adding nodes under the pointer.
class CanvasScene : public QWidget {
    Q_OBJECT

public:
    // The name of the scene's coordinate space: view space, top-left origin.
    static constexpr const char* canvasCoordinateSpace = "NodeCanvasSpace";
    static constexpr int fitAllMilliseconds = 300;

    // `fitAllTrigger` may be null: nothing but the double click fits then.
    CanvasScene(GraphEngine& engine, CanvasState& canvas, FitAllTrigger* fitAllTrigger = nullptr,
                QWidget* parent = nullptr);
    ~CanvasScene() override;

    GraphEngine& engine() const { return engine_; }
    CanvasState& canvas() const { return canvas_; }

    QPointF nodeScreenPosition(QPointF model) const;

    // Fits every node into view with 80 points of margin, animated over 0.3 s
    // unless `animated` is false; an empty graph returns to zoom 1, pan (0, 0).
    void fitAll(bool animated = true);
    // Back to zoom 1 and pan (0, 0) in a spring of response 0.25 s and
    // damping 0.85.
    void resetView();

    // The topmost node whose card covers the view point, if any.
    std::optional<NodeID> cardAt(QPointF viewPoint);
    // The port whose hit circle holds the view point (topmost node first).
    struct PortHit {
        NodeID node;
        bool isInput;
    };
    std::optional<PortHit> portAt(QPointF viewPoint) const;

    // The strength of a node's fired glow now (0...1).
    double pulse(const NodeID& id);

    // The clock of the glow animations, in seconds; a monotonic clock unless
    // replaced (tests stop time with it).
    void setClock(std::function<double()> clock) { clockOverride_ = std::move(clock); }

    // The text field of the label being edited in place, if any.
    QLineEdit* labelEditor() const { return labelEditor_.data(); }

signals:
    // A single click landed on a node card (not on its ports).
    void nodeCardClicked(const vantrel::NodeID& id);
    // Return was pressed in a label's text field: the text as typed, not
    // trimmed, possibly empty. The field has closed.
    void labelTextCommitted(const vantrel::NodeID& id, const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void handleScroll(double deltaX, double deltaY, QPointF location, Qt::KeyboardModifiers modifiers);
    void handleContextClick(QPointF location);
    void handlePinch(QEvent* event);
    void handleFeedPinch(TouchpadPinchFeed::Phase phase, double magnification);
    void pinchChanged(double magnification);
    bool pointerIsOver() const;
    void updateFiredNodes();
    void updateHoveredPort(QPointF location);
    void stopFitAnimation();
    // Moves zoom and pan to `target` over `milliseconds` along `curve`,
    // replacing any view animation under way; ends exactly at `target`.
    void animateView(CanvasNavigation::ViewTransform target, int milliseconds, const QEasingCurve& curve);
    void beginLabelEdit(const NodeID& id);
    void placeLabelEditor();
    double now() const;

    GraphEngine& engine_;
    CanvasState& canvas_;
    CanvasPainter painter_;

    std::unique_ptr<ScrollZoomCatcher> scrollCatcher_;
    std::unique_ptr<QObject> contextClickCatcher_;
    QPointer<QVariantAnimation> fitAnimation_;

    // Space-bar pan: exactly (0, 0) means this drag has not panned yet.
    QPointF lastPanLocation_{0, 0};
    std::optional<QPointF> pressLocation_;
    bool pressMoved_ = false;
    bool panCursorShown_ = false;
    double pinchMagnification_ = 1;
    bool feedPinch_ = false;  // a pinch of the gesture source is zooming this canvas

    std::optional<PortHit> hoveredPort_;
    QPointer<QLineEdit> labelEditor_;
    std::optional<NodeID> editingLabel_;

    std::unordered_set<NodeID> fired_;
    std::unordered_map<NodeID, NodePulse> pulses_;
    QTimer pulseTimer_;
    // Cards are drawn from scaled pictures while the zoom moves and painted
    // afresh once it has rested this long.
    QTimer zoomSettleTimer_;
    double settledZoom_ = 0;
    QElapsedTimer clock_;
    std::function<double()> clockOverride_;
};

}  // namespace vantrel
