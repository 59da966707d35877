#pragma once

#include "Core/GraphIdentifiers.h"
#include "UI/Canvas/NodeCardPainter.h"

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>
#include <QSizeF>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

class QPainter;

namespace vantrel {

class CardPictureBatch;
class CardWorkers;
struct CanvasLook;
struct NodeCardLayout;

// Finished pictures of node cards at the current zoom, so that a redraw
// for a pan, a drag, a selection or a hover blits each card instead of
// painting its gradients, shadows and text again. A picture is painted anew
// when its card's layout, look, zoom or state changes. Only the cards drawn
// in the last frame are kept, within a memory budget; beyond it cards are
// painted directly.
//
// A card's picture is put together from a base and a frame picture shared
// by every card of its size, kind badge and state, with its own text drawn
// between them: the first frame of a large graph and the frame after a zoom
// paint the shadows, gradients and ports of a few cards, not of all.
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

    // One card of a frame.
    struct Card {
        NodeID id;
        const NodeCardLayout* layout;
        NodeCardVisual visual;
        QPointF topLeft;
    };
    // Draws `cards` in order (later on top), each as `draw` does. What a
    // card's picture would blend where later cards' pictures cover it with
    // their opaque middle is left out, as it would be painted over: where a
    // thousand cards overlap, blending every picture whole, most of it from
    // memory, cost twice a frame's budget.
    void drawAll(QPainter& painter, const std::vector<Card>& cards, const CanvasLook& look, double zoom,
                 bool exactScale = true);

    // `drawAll` in two steps: the pictures missing are painted on worker
    // threads from `startDrawing` on, and `finishDrawing` draws the cards
    // once they are done. Meanwhile the caller paints what lies under the
    // cards (on a painter of `ratio` device pixels per point).
    class Drawing;
    Drawing startDrawing(qreal ratio, std::vector<Card> cards, const CanvasLook& look, double zoom,
                         bool exactScale = true);
    void finishDrawing(QPainter& painter, Drawing& drawing);

    // The colours changed: every picture is painted again.
    void clear();
    // Forgets the pictures of cards not drawn since the last sweep.
    void sweep();

private:
    struct Placed;
    // Which pictures later pictures cover in part (`partly`), and of those
    // what shows: left out is what later opaque middles cover.
    struct Coverage {
        std::vector<char> partly;
        std::vector<QRegion> shown;
    };
    static void findShown(std::span<const Placed> placed, Coverage& coverage);

public:
    class Drawing {
    public:
        Drawing(Drawing&&) noexcept;
        ~Drawing();

    private:
        friend class NodeCardSprites;
        Drawing();
        std::vector<Card> cards;
        std::vector<Placed> placed;
        std::unique_ptr<CardPictureBatch> batch;
        std::unique_ptr<Coverage> coverage;
        std::unique_ptr<CardWorkers> finding;
        const CanvasLook* look = nullptr;
        double zoom = 1;
        qreal ratio = 1;
        double pixels = 0;  // the pictures', all told
    };

private:
    // A card's body between its rounded corners: a band across its full
    // width and a column down its full height. Empty where the body is not
    // opaque (a translucent theme, a disabled card).
    using OpaqueParts = std::array<QRect, 2>;

    struct Sprite {
        QImage image;  // may be larger than the picture, which fills its top-left `pixels`
        QSize pixels;
        std::uint64_t layoutSerial = 0;
        std::uint32_t visualKey = 0;
        double zoom = 0;
        qreal pixelRatio = 1;
        // Pixels of the picture that are certainly opaque, whatever its text.
        OpaqueParts opaque;
        bool used = true;
    };

    // How a card is drawn in a frame: its picture copied at `device` (whole
    // device pixels), its picture scaled into `scaledTarget`, or painted
    // straight onto the canvas.
    struct Placed {
        enum class Kind { picture, scaledPicture, painted } kind = Kind::painted;
        const Sprite* sprite = nullptr;
        QPoint device;
        QRectF scaledTarget;
    };
    // A picture to be painted anew is added to `batch`.
    Placed place(CardPictureBatch& batch, qreal ratio, const Card& card, const CanvasLook& look, double zoom, bool exactScale);
    void drawPlaced(QPainter& painter, const Placed& placed, const Card& card, const CanvasLook& look, double zoom);
    // Where many cards are drawn onto an image, `compose` draws them in
    // bands of its rows side by side on worker threads, each band clipped
    // to its rows: the same cards in the same order, the same pixels.
    // False where it does not (few cards, few pixels, another device, a
    // card painted directly).
    static constexpr std::size_t minimumBandedCards = 64;
    static constexpr double minimumBandedPixels = 6e6;
    static constexpr int bandRows = 64;
    static constexpr int maximumBands = 4;
    // `pixels`: how many the pictures blend, all told.
    static bool composeInBands(QPainter& painter, const std::vector<Placed>& placed, double pixels,
                               const std::function<void(QPainter&)>& compose);

    // The shared base and frame of cards alike at one zoom, and the base
    // with each header icon drawn on it (a copy of the base, the icon
    // drawn: the kinds that share a badge have icons of their own).
    struct IconBase {
        QString icon;
        double top;
        QImage base;
    };
    struct Chrome {
        QImage base;
        QImage frame;
        OpaqueParts opaque;  // where the base is opaque
        std::deque<IconBase> withIcon;  // stays where it is as it grows
        bool used = true;
    };
    struct ChromeKey {
        QSizeF size;
        QString pill;
        bool hasInputPort;
        bool hasOutputPort;
        std::uint32_t visualKey;
        double zoom;
        qreal pixelRatio;
        friend bool operator==(const ChromeKey&, const ChromeKey&) = default;
    };
    struct ChromeKeyHash {
        std::size_t operator()(const ChromeKey& key) const noexcept;
    };

    static std::uint32_t visualKey(const NodeCardVisual& visual);
    // The chrome of a card and its base with the card's icon on it.
    std::pair<const Chrome*, const QImage*> chrome(const NodeCardLayout& layout, const NodeCardVisual& visual,
                                                   const CanvasLook& look, double zoom, QSize pixels, qreal ratio);
    // Paints a label's picture at once; adds a card's to `batch`. Sets the
    // picture's certainly opaque pixels.
    void paintPicture(CardPictureBatch& batch, Sprite& sprite, const NodeCardLayout& layout,
                      const NodeCardVisual& visual, const CanvasLook& look, double zoom);

    std::unordered_map<NodeID, Sprite> sprites_;
    std::unordered_map<ChromeKey, Chrome, ChromeKeyHash> chromes_;
    std::size_t bytes_ = 0;
};

}  // namespace vantrel
