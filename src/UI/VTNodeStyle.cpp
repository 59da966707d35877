#include "UI/VTNodeStyle.h"

#include "UI/SoftShadow.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"

#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <list>

namespace vantrel {

namespace {
QPainterPath cardShape(const QRectF& card)
{
    QPainterPath path;
    path.addRoundedRect(card, VTNodeStyle::cornerRadius, VTNodeStyle::cornerRadius);
    return path;
}

// The inner shading of a card of `size`: a rounded rectangle filled from
// clear at the top to black at radius / 100 at the bottom, blurred by the
// radius and clipped to the card, so it fades out towards the card's edges.
// Its picture starts at the card's top-left corner; it is the same for every
// card of one size, so a graph's cards share a few.
const QImage& innerShading(QSizeF size, double radius)
{
    struct Entry {
        QSize size;
        double radius;
        QImage image;
    };
    static std::list<Entry> cache;  // most recent first; main thread only
    constexpr std::size_t capacity = 16;
    const QSize key(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height())));
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->size == key && it->radius == radius) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().image;
        }

    const int margin = static_cast<int>(std::ceil(radius * 1.5)) + 1;
    const QRectF card(margin, margin, size.width(), size.height());
    QImage blurred(key + QSize(2 * margin, 2 * margin), QImage::Format_ARGB32);
    blurred.fill(Qt::transparent);
    {
        QPainter p(&blurred);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient shading(card.topLeft(), card.bottomLeft());
        shading.setColorAt(0, QColor(0, 0, 0, 0));
        shading.setColorAt(1, QColor::fromRgbF(0, 0, 0, static_cast<float>(std::min(1.0, radius / 100))));
        p.fillPath(cardShape(card), shading);
    }
    SoftShadow::blurAlpha(blurred, radius);

    QImage clipped(key, QImage::Format_ARGB32_Premultiplied);
    clipped.fill(Qt::transparent);
    {
        QPainter p(&clipped);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(cardShape(QRectF(QPointF(0, 0), size)), Qt::black);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.drawImage(-margin, -margin, blurred);
    }
    cache.push_front({key, radius, std::move(clipped)});
    if (cache.size() > capacity) cache.pop_back();
    return cache.front().image;
}
}  // namespace

QColor VTNodeStyle::statusGlowColor(NodeStatus status)
{
    switch (status) {
    case NodeStatus::idle: return Qt::white;
    case NodeStatus::active: return VTTheme::success();
    case NodeStatus::error: return VTTheme::error();
    case NodeStatus::disabled: return VTTheme::disabled();
    }
    return Qt::white;
}

QColor VTNodeStyle::borderColor() const
{
    return selected ? VTTheme::withOpacity(VTTheme::accent(), 0.9) : VTTheme::withOpacity(VTTheme::borderSubtle(), 0.3);
}

void VTNodeStyle::paintBackground(QPainter& painter, const QRectF& card) const
{
    const auto& effects = ThemeManager::shared().currentTheme().effects;
    const QPainterPath shape = cardShape(card);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);

    SoftShadow::paint(painter, shape, QColor::fromRgbF(0, 0, 0, static_cast<float>(effects.cardShadowOpacity)),
                      effects.cardShadowRadius, {0, 2});
    SoftShadow::paint(painter, shape,
                      VTTheme::withOpacity(statusGlowColor(status), effects.outerGlowOpacity * 1.5),
                      effects.outerGlowRadius * 1.2, {0, 0});

    VTTheme::paintGlassBackground(painter, shape, false);

    // Inner shading: darker towards the bottom, blurred; a radius of 0 draws none.
    if (effects.innerShadowRadius > 0) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(card.topLeft(), innerShading(card.size(), effects.innerShadowRadius));
    }
    painter.restore();
}

void VTNodeStyle::paintBorder(QPainter& painter, const QRectF& card) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath shape = cardShape(card);
    painter.setClipPath(shape);  // the outer half of the stroke is cut off
    painter.strokePath(shape, QPen(borderColor(), borderWidth()));
    painter.restore();
}

}  // namespace vantrel
