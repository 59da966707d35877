#include "UI/SoftShadow.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using namespace vantrel;

namespace {

// The shadow as it was first made, pixel by pixel through QImage::scanLine,
// kept as the reference the faster blur must match exactly.
void referenceBoxBlur(QImage& image, int radius)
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

void referencePaint(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset)
{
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
    const int box = static_cast<int>(std::lround(radius / 2.0));
    for (int i = 0; i < 3; ++i) referenceBoxBlur(image, box);
    QImage tinted(image.size(), QImage::Format_ARGB32_Premultiplied);
    tinted.fill(color);
    {
        QPainter p(&tinted);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, image);
    }
    painter.drawImage(QPointF(bounds.left() - margin + offset.x(), bounds.top() - margin + offset.y()), tinted);
}

QImage clear(QSize size)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

}  // namespace

TEST(SoftShadowTest, ShadowsAreThoseOfThePlainBoxBlur)
{
    QPainterPath panel, card, dot, sliver;
    panel.addRoundedRect(QRectF(40, 30, 1200, 56), 14, 14);
    card.addRoundedRect(QRectF(20.5, 40.25, 220, 83.5), 12, 12);
    dot.addEllipse(QPointF(300, 200), 3, 3);
    sliver.addRect(QRectF(10, 300, 700, 1));
    const struct {
        const QPainterPath& shape;
        QColor color;
        double radius;
        QPointF offset;
    } cases[] = {
        {panel, QColor(0, 0, 0, 128), 24, {0, 8}},     {card, QColor(0, 0, 0, 90), 8, {0, 2}},
        {card, QColor(120, 200, 255, 60), 13, {}},     {dot, QColor(255, 255, 255, 255), 2, {1, 1}},
        {sliver, QColor(10, 20, 30, 200), 40, {0, 0}}, {dot, QColor(0, 0, 0, 255), 0.4, {}},
    };
    for (const auto& c : cases) {
        QImage expected = clear({1300, 420}), actual = clear({1300, 420});
        {
            QPainter p(&expected);
            referencePaint(p, c.shape, c.color, c.radius, c.offset);
        }
        {
            QPainter p(&actual);
            SoftShadow::paint(p, c.shape, c.color, c.radius, c.offset);
        }
        EXPECT_EQ(actual, expected) << "radius " << c.radius << " over " << c.shape.boundingRect().width();
    }
}
