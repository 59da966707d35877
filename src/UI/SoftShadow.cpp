#include "UI/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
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

}  // namespace

void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset)
{
    if (color.alpha() == 0) return;
    const int margin = static_cast<int>(std::ceil(radius * 1.5)) + 1;
    const QRectF bounds = shape.boundingRect();
    QImage image(static_cast<int>(std::ceil(bounds.width())) + 2 * margin,
                 static_cast<int>(std::ceil(bounds.height())) + 2 * margin, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(margin - bounds.left(), margin - bounds.top());
        p.fillPath(shape, Qt::black);
    }
    // Three box passes come close to a Gaussian of the same radius.
    const int box = static_cast<int>(std::lround(radius / 2.0));
    for (int i = 0; i < 3; ++i) boxBlur(image, box);
    // Colour the blurred alpha.
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, image);
    }
    painter.drawImage(QPointF(bounds.left() - margin + offset.x(), bounds.top() - margin + offset.y()), tinted);
}

}  // namespace vantrel::SoftShadow
