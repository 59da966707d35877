#include "UI/Canvas/NodeCardSprites.h"

#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/NodeCardPainter.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vantrel {

std::uint32_t NodeCardSprites::visualKey(const NodeCardVisual& v)
{
    // The glow is kept in 64 steps: finer than the eye follows in 0.18 s.
    const auto pulse = static_cast<std::uint32_t>(std::lround(std::clamp(v.pulse, 0.0, 1.0) * 64));
    return pulse | (v.enabled << 7) | (v.selected << 8) | (v.fired << 9) | (v.highlightInputPort << 10) |
           (v.hoveringInputPort << 11) | (v.hoveringOutputPort << 12);
}

std::size_t NodeCardSprites::ChromeKeyHash::operator()(const ChromeKey& key) const noexcept
{
    std::size_t seed = qHash(key.pill);
    for (const double part : {key.size.width(), key.size.height(), key.zoom, static_cast<double>(key.pixelRatio)})
        seed = seed * 31 + std::hash<double>()(part);
    return seed * 31 + (key.visualKey << 2 | key.hasInputPort << 1 | key.hasOutputPort);
}

namespace {

// A transparent picture of `pixels` whose painter draws the card's own
// coordinates (unscaled, origin at its top-left corner) at `zoom`.
QImage blankPicture(QSize pixels, qreal ratio)
{
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    return image;
}

void prepareCardPainter(QPainter& p, double zoom)
{
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.scale(zoom, zoom);
    p.translate(NodeCardSprites::overhang, NodeCardSprites::overhang);
}

}  // namespace

const NodeCardSprites::Chrome& NodeCardSprites::chrome(const NodeCardLayout& layout, const NodeCardVisual& visual,
                                                       const CanvasLook& look, double zoom, QSize pixels, qreal ratio)
{
    ChromeKey key{layout.size,         layout.pillText, layout.hasInputPort, layout.hasOutputPort,
                  visualKey(visual), zoom,            ratio};
    auto it = chromes_.find(key);
    if (it == chromes_.end()) {
        Chrome made{blankPicture(pixels, ratio), blankPicture(pixels, ratio)};
        {
            QPainter p(&made.base);
            prepareCardPainter(p, zoom);
            NodeCardPainter::paintBase(p, layout, visual, look);
        }
        {
            QPainter p(&made.frame);
            prepareCardPainter(p, zoom);
            NodeCardPainter::paintFrame(p, layout, visual, look);
        }
        it = chromes_.emplace(std::move(key), std::move(made)).first;
    }
    it->second.used = true;
    return it->second;
}

void NodeCardSprites::paintPicture(QImage& image, QSize pixels, const NodeCardLayout& layout,
                                   const NodeCardVisual& visual, const CanvasLook& look, double zoom)
{
    if (layout.isLabel) {
        image.fill(Qt::transparent);
    } else {
        // Room beyond the picture stays clear: scaled drawing may sample a
        // pixel past its edge. The base covers the picture itself.
        const std::size_t pixelBytes = sizeof(QRgb);
        for (int y = 0; y < image.height(); ++y) {
            const int from = y < pixels.height() ? pixels.width() : 0;
            std::memset(image.scanLine(y) + from * pixelBytes, 0, (image.width() - from) * pixelBytes);
        }
    }
    QPainter p(&image);
    if (layout.isLabel) {
        prepareCardPainter(p, zoom);
        NodeCardPainter::paint(p, layout, visual, look);
        return;
    }
    const Chrome& shared = chrome(layout, visual, look, zoom, pixels, image.devicePixelRatio());
    // The base covers the whole picture: it replaces what was there.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(QPointF(0, 0), shared.base);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.save();
    prepareCardPainter(p, zoom);
    NodeCardPainter::paintContent(p, layout, visual, look);
    p.restore();
    p.drawImage(QPointF(0, 0), shared.frame);
}

void NodeCardSprites::draw(QPainter& painter, const NodeID& id, const NodeCardLayout& layout,
                           const NodeCardVisual& visual, const CanvasLook& look, double zoom, QPointF topLeft,
                           bool exactScale)
{
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatio() : 1.0;
    const std::uint32_t key = visualKey(visual);
    auto it = sprites_.find(id);
    const bool fresh = it != sprites_.end() && it->second.layoutSerial == layout.serial &&
                       it->second.visualKey == key && it->second.zoom == zoom && it->second.pixelRatio == ratio;
    const bool scalable = !exactScale && it != sprites_.end() && it->second.layoutSerial == layout.serial &&
                          it->second.visualKey == key && it->second.pixelRatio == ratio && it->second.zoom > 0;
    if (!fresh && scalable) {
        Sprite& sprite = it->second;
        sprite.used = true;
        const double scale = zoom / sprite.zoom;
        const QSizeF logical = QSizeF(sprite.pixels) / ratio * scale;
        painter.save();
        // Nearest-pixel scaling: these pictures show only while the zoom moves.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(topLeft - QPointF(overhang, overhang) * zoom, logical), sprite.image,
                          QRectF(QPointF(0, 0), QSizeF(sprite.pixels)));
        painter.restore();
        return;
    }
    if (!fresh) {
        const QSizeF logical = (layout.size + QSizeF(2 * overhang, 2 * overhang)) * zoom;
        const QSize pixels(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio)));
        // A picture keeps its memory (and its paint engine) across zoom
        // steps while the card still fits and fills more than half of it;
        // a new one has room for a few steps more.
        const QSize had = it != sprites_.end() ? it->second.image.size() : QSize();
        const bool reuse = had.width() >= pixels.width() && had.height() >= pixels.height() &&
                           had.width() * had.height() <= 2 * pixels.width() * pixels.height();
        const QSize room = reuse ? had : QSize((pixels.width() + 15) / 16 * 16, (pixels.height() + 15) / 16 * 16);
        const std::size_t need = static_cast<std::size_t>(room.width()) * room.height() * 4;
        const std::size_t old = it != sprites_.end() ? it->second.image.sizeInBytes() : 0;
        if (pixels.isEmpty() || bytes_ - old + need > byteBudget) {
            // Over budget: paint this card straight onto the canvas.
            painter.save();
            painter.translate(topLeft);
            painter.scale(zoom, zoom);
            NodeCardPainter::paint(painter, layout, visual, look);
            painter.restore();
            return;
        }
        if (it == sprites_.end()) it = sprites_.emplace(id, Sprite{}).first;
        Sprite& sprite = it->second;
        bytes_ -= old;
        if (!reuse) sprite.image = QImage(room, QImage::Format_ARGB32_Premultiplied);
        sprite.image.setDevicePixelRatio(ratio);
        sprite.pixels = pixels;
        paintPicture(sprite.image, pixels, layout, visual, look, zoom);
        bytes_ += sprite.image.sizeInBytes();
        sprite.layoutSerial = layout.serial;
        sprite.visualKey = key;
        sprite.zoom = zoom;
        sprite.pixelRatio = ratio;
    }
    it->second.used = true;
    const QPointF at = topLeft - QPointF(overhang, overhang) * zoom;
    // Whole device pixels keep the blit a plain copy and the text sharp.
    painter.drawImage(QPointF(std::round(at.x() * ratio) / ratio, std::round(at.y() * ratio) / ratio),
                      it->second.image, QRectF(QPointF(0, 0), QSizeF(it->second.pixels)));
}

void NodeCardSprites::clear()
{
    sprites_.clear();
    chromes_.clear();
    bytes_ = 0;
}

void NodeCardSprites::sweep()
{
    for (auto it = chromes_.begin(); it != chromes_.end();) {
        if (!it->second.used) {
            it = chromes_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
    for (auto it = sprites_.begin(); it != sprites_.end();) {
        if (!it->second.used) {
            bytes_ -= it->second.image.sizeInBytes();
            it = sprites_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace vantrel
