#pragma once

#include <QColor>
#include <QLinearGradient>
#include <QList>

class QPainter;
class QPainterPath;
class QRectF;

namespace tavlin {

// A fill from the top-left to the bottom-right corner of a shape: one colour
// is a plain fill, two or more an evenly spaced linear gradient, none no fill
// at all. Feels and canvas backdrops describe their surfaces with it.
struct DiagonalFill {
    QList<QColor> colors;

    bool isEmpty() const { return colors.isEmpty(); }
    bool isPlain() const { return colors.size() == 1; }

    // The gradient over `bounds` (for one colour, a gradient of one colour).
    QLinearGradient gradient(const QRectF& bounds) const;
    void paint(QPainter& painter, const QRectF& bounds) const;
    void paint(QPainter& painter, const QPainterPath& shape) const;

    friend bool operator==(const DiagonalFill&, const DiagonalFill&) = default;
};

}  // namespace tavlin
