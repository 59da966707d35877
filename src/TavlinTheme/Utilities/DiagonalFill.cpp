#include "TavlinTheme/Utilities/DiagonalFill.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace tavlin {

QLinearGradient DiagonalFill::gradient(const QRectF& bounds) const
{
    QLinearGradient gradient(bounds.topLeft(), bounds.bottomRight());
    const qsizetype count = colors.size();
    for (qsizetype i = 0; i < count; ++i)
        gradient.setColorAt(count == 1 ? 0.0 : static_cast<qreal>(i) / static_cast<qreal>(count - 1), colors[i]);
    return gradient;
}

void DiagonalFill::paint(QPainter& painter, const QRectF& bounds) const
{
    if (isEmpty()) return;
    if (isPlain())
        painter.fillRect(bounds, colors.front());
    else
        painter.fillRect(bounds, gradient(bounds));
}

void DiagonalFill::paint(QPainter& painter, const QPainterPath& shape) const
{
    if (isEmpty()) return;
    if (isPlain())
        painter.fillPath(shape, colors.front());
    else
        painter.fillPath(shape, gradient(shape.boundingRect()));
}

}  // namespace tavlin
