#pragma once

#include <functional>

class QPainter;
class QRawFont;

namespace vantrel {

struct CanvasLook;
struct NodeCardLayout;

// How one card is to be drawn besides its content.
struct NodeCardVisual {
    bool enabled = true;
    bool selected = false;
    bool fired = false;
    double pulse = 0;                 // strength of the fired glow, 0...1
    bool highlightInputPort = false;  // a dragged cable would land here
    bool hoveringInputPort = false;
    bool hoveringOutputPort = false;
};

// Paints one node card or label block in the card's own coordinates (origin
// at its top-left corner, unscaled); the caller places and scales it.
namespace NodeCardPainter {

enum class Status { idle, active, error, disabled };

// disabled for a disabled node, otherwise active while fired, else idle.
Status status(const NodeCardVisual& visual);
// Opacity of the glow outline: 0.8 × pulse, plus 0.6 when selected, at most 1.
double glowOpacity(const NodeCardVisual& visual);

void paint(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look);

// The three layers `paint` draws a card (not a label block) in, bottom to
// top. The base (shadow, glow and background) and the frame (border, fired
// glow, kind badge and ports) depend only on the card's size, kind badge and
// visual state, so cards that share those share their pictures; the content
// (icon, title, disabled badge, summary rows) is the card's own.
void paintBase(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look);
void paintContent(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual,
                  const CanvasLook& look);
// The content in two parts that never overlap: the header icon, which is the
// same for every card of a kind, and the card's own texts (title, disabled
// badge, summary rows). `fontFor` gives the font to draw a glyph run laid out
// in another font in; by default each run is drawn in its own.
using GlyphFonts = std::function<const QRawFont&(const QRawFont&)>;
void paintIcon(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look);
void paintTexts(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look,
                const GlyphFonts& fontFor = {});
void paintFrame(QPainter& painter, const NodeCardLayout& layout, const NodeCardVisual& visual, const CanvasLook& look);

}  // namespace NodeCardPainter

}  // namespace vantrel
