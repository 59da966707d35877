#pragma once

#include <QColor>
#include <QPointF>

class QImage;
class QPainter;
class QPainterPath;

namespace vantrel {

// A blurred drop shadow of a shape, as the panel, card and toast styles cast
// them: the shape filled with `color`, blurred by `radius`, moved by `offset`.
namespace SoftShadow {
void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset);
// Blurs the alpha channel of a 32-bit image in place by `radius`, as the
// shadows are blurred: three box passes, close to a Gaussian.
void blurAlpha(QImage& image, double radius);
}

}  // namespace vantrel
