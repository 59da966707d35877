#pragma once

#include "Core/Graph.h"
#include "UI/Canvas/CanvasGrid.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/NodeCardLayoutCache.h"
#include "UI/Canvas/NodeCardSprites.h"

#include <QImage>
#include <QSizeF>

#include <functional>
#include <optional>

class QPainter;

namespace vantrel {

class CanvasState;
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
        // False while the zoom is changing: card pictures made at another
        // zoom are scaled instead of painted again.
        bool exactCardScale = true;
    };

    void paint(QPainter& painter, const Frame& frame);

    // The graph was assigned: card layouts are checked again when next drawn.
    void graphChanged() { layouts_.graphChanged(); }
    // The theme changed: the backdrop and the cards are painted again.
    void themeChanged();

    // The measured card of a node, for hit tests in model space.
    const NodeCardLayout& layout(const GraphNode& node, const CanvasLook& look) { return layouts_.layout(node, look); }

private:
    void paintBackdrop(QPainter& painter, const Frame& frame);
    static void paintBackdropPicture(QImage& image, const CanvasLook& look);
    static void paintGrid(QImage& image, const QImage& backdrop, const CanvasGrid::Lines& grid);
    void paintCables(QPainter& painter, const Frame& frame);
    // Measures the cards in view and starts painting their missing pictures.
    NodeCardSprites::Drawing startCards(const Frame& frame, qreal ratio);
    void paintGhost(QPainter& painter, const Frame& frame);

    NodeCardLayoutCache layouts_;
    NodeCardSprites sprites_;
    std::optional<CanvasLook> spriteLook_;  // the look the card pictures were painted in
    QImage backdrop_;
    QColor backdropKey_[3];
    // The backdrop with the grid drawn on it; the grid depends on the zoom
    // and on the pan only through where the first lines fall.
    QImage gridded_;
    bool griddedValid_ = false;
    double gridKey_[3] = {0, 0, 0};
};

}  // namespace vantrel
