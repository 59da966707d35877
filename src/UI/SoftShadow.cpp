#include "UI/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <list>
#include <utility>
#include <vector>

namespace vantrel::SoftShadow {

namespace {

// One horizontal and one vertical box pass over the alpha channel.
void boxBlur(QImage& image, int radius)
{
    if (radius < 1) return;
    const int w = image.width();
    const int h = image.height();
    std::vector<int> line(static_cast<std::size_t>(std::max(w, h)));
    auto pass = [&](bool horizontal) {
        const int outer = horizontal ? h : w;
        const int length = horizontal ? w : h;
        for (int o = 0; o < outer; ++o) {
            auto at = [&](int i) -> uchar& {
                return horizontal ? image.scanLine(o)[i * 4 + 3] : image.scanLine(i)[o * 4 + 3];
            };
            for (int i = 0; i < length; ++i) line[static_cast<std::size_t>(i)] = at(i);
            int sum = 0;
            const int window = 2 * radius + 1;
            for (int i = -radius; i <= radius; ++i) sum += (i >= 0 && i < length) ? line[static_cast<std::size_t>(i)] : 0;
            for (int i = 0; i < length; ++i) {
                at(i) = static_cast<uchar>(sum / window);
                const int add = i + radius + 1;
                const int drop = i - radius;
                if (add < length) sum += line[static_cast<std::size_t>(add)];
                if (drop >= 0) sum -= line[static_cast<std::size_t>(drop)];
            }
        }
    };
    pass(true);
    pass(false);
}

// The shadow picture of a shape relative to its bounding box: the same shape
// and colour give the same picture, so cards of one size (most of a graph)
// blur once instead of at every paint.
struct ShadowKey {
    std::vector<double> outline;  // element coordinates relative to the bounds' corner
    QRgb color;
    double radius;
    friend bool operator==(const ShadowKey&, const ShadowKey&) = default;
};

QImage makeShadow(const QPainterPath& shape, const QRectF& bounds, const QColor& color, double radius, int margin)
{
    QImage image(static_cast<int>(std::ceil(bounds.width())) + 2 * margin,
                 static_cast<int>(std::ceil(bounds.height())) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(margin - bounds.left(), margin - bounds.top());
        p.fillPath(shape, Qt::black);
    }
    blurAlpha(image, radius);
    // Colour the blurred alpha.
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, image);
    }
    return tinted;
}

const QImage& cachedShadow(const QPainterPath& shape, const QRectF& bounds, const QColor& color, double radius,
                           int margin)
{
    static std::list<std::pair<ShadowKey, QImage>> cache;  // most recent first; main thread only
    constexpr std::size_t capacity = 64;
    ShadowKey key{{}, color.rgba(), radius};
    key.outline.reserve(static_cast<std::size_t>(shape.elementCount()) * 3);
    for (int i = 0; i < shape.elementCount(); ++i) {
        const QPainterPath::Element e = shape.elementAt(i);
        key.outline.insert(key.outline.end(), {e.x - bounds.left(), e.y - bounds.top(), static_cast<double>(e.type)});
    }
    for (auto it = cache.begin(); it != cache.end(); ++it)
        if (it->first == key) {
            cache.splice(cache.begin(), cache, it);
            return cache.front().second;
        }
    cache.emplace_front(std::move(key), makeShadow(shape, bounds, color, radius, margin));
    if (cache.size() > capacity) cache.pop_back();
    return cache.front().second;
}

}  // namespace

void blurAlpha(QImage& image, double radius)
{
    // Three box passes come close to a Gaussian of the same radius.
    const int box = static_cast<int>(std::lround(radius / 2.0));
    for (int i = 0; i < 3; ++i) boxBlur(image, box);
}

void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset)
{
    if (color.alpha() == 0) return;
    const int margin = static_cast<int>(std::ceil(radius * 1.5)) + 1;
    const QRectF bounds = shape.boundingRect();
    const QImage& shadow = cachedShadow(shape, bounds, color, radius, margin);
    painter.drawImage(QPointF(bounds.left() - margin + offset.x(), bounds.top() - margin + offset.y()), shadow);
}

}  // namespace vantrel::SoftShadow
