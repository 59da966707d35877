#pragma once

#include "Core/GraphIdentifiers.h"

#include <QImage>
#include <QPointF>

#include <cstdint>
#include <unordered_map>

class QPainter;

namespace vantrel {

struct CanvasLook;
struct NodeCardLayout;
struct NodeCardVisual;

// Finished pictures of node cards at the current zoom, so that a redraw
// for a pan, a drag, a selection or a hover blits each card instead of
// painting its gradients, shadows and text again. A picture is painted anew
// when its card's layout, look, zoom or state changes. Only the cards drawn
// in the last frame are kept, within a memory budget; beyond it cards are
// painted directly.
class NodeCardSprites {
public:
    // Room around a card for its shadow, glow and port halos, unscaled.
    static constexpr double overhang = 16;
    static constexpr std::size_t byteBudget = 96u << 20;

    // Draws the card with its top-left corner at `topLeft` (view space).
    // Unless `exactScale` is set, a picture made at another zoom is scaled
    // instead of painted again: zoom gestures stay smooth, and the canvas
    // asks for exact pictures once the zoom has settled.
    void draw(QPainter& painter, const NodeID& id, const NodeCardLayout& layout, const NodeCardVisual& visual,
              const CanvasLook& look, double zoom, QPointF topLeft, bool exactScale = true);

    // The colours changed: every picture is painted again.
    void clear();
    // Forgets the pictures of cards not drawn since the last sweep.
    void sweep();

private:
    struct Sprite {
        QImage image;
        std::uint64_t layoutSerial = 0;
        std::uint32_t visualKey = 0;
        double zoom = 0;
        qreal pixelRatio = 1;
        bool used = true;
    };

    static std::uint32_t visualKey(const NodeCardVisual& visual);

    std::unordered_map<NodeID, Sprite> sprites_;
    std::size_t bytes_ = 0;
};

}  // namespace vantrel
