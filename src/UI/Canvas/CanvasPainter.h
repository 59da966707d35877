#pragma once

#include "Core/Graph.h"
#include "UI/Canvas/NodeCardLayoutCache.h"

#include <QImage>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;

namespace vantrel {

class CanvasState;
struct CanvasLook;
struct NodeCardVisual;

// Paints the canvas scene bottom to top: backdrop, grid (when shown),
// cables, node cards in graph order (later on top) and the ghost cable of a
// connection drag. Only what falls into the view is drawn. Keeps the card
// layouts and the backdrop between frames.
class CanvasPainter {
public:
    struct Frame {
        const Graph& graph;
        const CanvasState& state;
        const CanvasLook& look;
        QSizeF size;
        // The card's state besides its content: selection, firing, hover.
        std::function<NodeCardVisual(const GraphNode&)> visual;
    };

    void paint(QPainter& painter, const Frame& frame);

    // The graph was assigned: card layouts are checked again when next drawn.
    void graphChanged() { layouts_.graphChanged(); }
    // The theme changed: the backdrop is built again.
    void themeChanged() { backdrop_ = {}; }

    // The measured card of a node, for hit tests in model space.
    const NodeCardLayout& layout(const GraphNode& node, const CanvasLook& look) { return layouts_.layout(node, look); }

private:
    void paintBackdrop(QPainter& painter, const Frame& frame);
    void paintGrid(QPainter& painter, const Frame& frame);
    void paintCables(QPainter& painter, const Frame& frame);
    void paintCards(QPainter& painter, const Frame& frame);
    void paintGhost(QPainter& painter, const Frame& frame);

    NodeCardLayoutCache layouts_;
    QImage backdrop_;
    QColor backdropKey_[3];
};

}  // namespace vantrel
