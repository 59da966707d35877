#pragma once

#include <QColor>
#include <QPointF>

class QPainter;
class QPainterPath;

namespace vantrel {

// A blurred drop shadow of a shape, as the panel, card and toast styles cast
// them: the shape filled with `color`, blurred by `radius`, moved by `offset`.
namespace SoftShadow {
void paint(QPainter& painter, const QPainterPath& shape, const QColor& color, double radius, QPointF offset);
}

}  // namespace vantrel
