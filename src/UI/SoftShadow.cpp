#include "UI/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <list>
#include <utility>
#include <vector>

namespace vantrel::SoftShadow {

namespace {

// One horizontal and one vertical box pass over the alpha channel: each
// alpha becomes the mean (rounded down) of the 2 × radius + 1 values around
// it, values beyond the edge counting as 0. The passes run over a compact
// copy of the alpha, row by row, with running sums: a panel as wide as a
// window blurs in a few milliseconds instead of tens.
void boxBlur(QImage& image, int radius)
{
    if (radius < 1) return;
    const int w = image.width();
    const int h = image.height();
    if (w == 0 || h == 0) return;
    const int window = 2 * radius + 1;
    const auto width = static_cast<std::size_t>(w);
    std::vector<uchar> alpha(width * static_cast<std::size_t>(h)), blurred(alpha.size());
    for (int y = 0; y < h; ++y) {
        const uchar* row = image.constScanLine(y) + 3;
        uchar* out = alpha.data() + width * static_cast<std::size_t>(y);
        for (int x = 0; x < w; ++x) out[x] = row[4 * x];
    }
    // Across: the window's sum slides along each row.
    for (int y = 0; y < h; ++y) {
        const uchar* in = alpha.data() + width * static_cast<std::size_t>(y);
        uchar* out = blurred.data() + width * static_cast<std::size_t>(y);
        int sum = 0;
        for (int x = 0; x <= std::min(radius, w - 1); ++x) sum += in[x];
        for (int x = 0; x < w; ++x) {
            out[x] = static_cast<uchar>(sum / window);
            if (x + radius + 1 < w) sum += in[x + radius + 1];
            if (x - radius >= 0) sum -= in[x - radius];
        }
    }
    // Down: one running sum per column, all columns a row at a time.
    std::vector<int> sums(width, 0);
    for (int y = 0; y <= std::min(radius, h - 1); ++y) {
        const uchar* in = blurred.data() + width * static_cast<std::size_t>(y);
        for (int x = 0; x < w; ++x) sums[x] += in[x];
    }
    for (int y = 0; y < h; ++y) {
        uchar* row = image.scanLine(y) + 3;
        for (int x = 0; x < w; ++x) row[4 * x] = static_cast<uchar>(sums[x] / window);
        if (y + radius + 1 < h) {
            const uchar* add = blurred.data() + width * static_cast<std::size_t>(y + radius + 1);
            for (int x = 0; x < w; ++x) sums[x] += add[x];
        }
        if (y - radius >= 0) {
            const uchar* drop = blurred.data() + width * static_cast<std::size_t>(y - radius);
            for (int x = 0; x < w; ++x) sums[x] -= drop[x];
        }
    }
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
