#include "UI/Canvas/NodeCardSprites.h"

#include "UI/Canvas/NodeCardLayout.h"
#include "UI/Canvas/NodeCardPainter.h"

#include <QPainter>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>

namespace vantrel {

std::uint32_t NodeCardSprites::visualKey(const NodeCardVisual& v)
{
    // The glow is kept in 64 steps: finer than the eye follows in 0.18 s.
    const auto pulse = static_cast<std::uint32_t>(std::lround(std::clamp(v.pulse, 0.0, 1.0) * 64));
    return pulse | (v.enabled << 7) | (v.selected << 8) | (v.fired << 9) | (v.highlightInputPort << 10) |
           (v.hoveringInputPort << 11) | (v.hoveringOutputPort << 12);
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
        const QSizeF logical = QSizeF(sprite.image.size()) / ratio * scale;
        painter.save();
        // Nearest-pixel scaling: these pictures show only while the zoom moves.
        painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
        painter.drawImage(QRectF(topLeft - QPointF(overhang, overhang) * zoom, logical), sprite.image);
        painter.restore();
        return;
    }
    if (!fresh) {
        const QSizeF logical = (layout.size + QSizeF(2 * overhang, 2 * overhang)) * zoom;
        const QSize pixels(static_cast<int>(std::ceil(logical.width() * ratio)),
                           static_cast<int>(std::ceil(logical.height() * ratio)));
        const std::size_t need = static_cast<std::size_t>(pixels.width()) * pixels.height() * 4;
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
        if (sprite.image.size() != pixels) sprite.image = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
        sprite.image.setDevicePixelRatio(ratio);
        sprite.image.fill(Qt::transparent);
        QPainter p(&sprite.image);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.scale(zoom, zoom);
        p.translate(overhang, overhang);
        NodeCardPainter::paint(p, layout, visual, look);
        p.end();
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
                      it->second.image);
}

void NodeCardSprites::clear()
{
    sprites_.clear();
    bytes_ = 0;
}

void NodeCardSprites::sweep()
{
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
