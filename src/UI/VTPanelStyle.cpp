#include "UI/VTPanelStyle.h"

#include "UI/SoftShadow.h"
#include "UI/VTTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

void VTPanelStyle::paint(QPainter& painter, const QRectF& rect) const
{
    paintShadow(painter, rect);
    paintBody(painter, rect);
}

void VTPanelStyle::paintShadow(QPainter& painter, const QRectF& rect) const
{
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);
    SoftShadow::paint(painter, shape, QColor(0, 0, 0, 128), shadowRadius, {0, shadowY});
}

void VTPanelStyle::paintBody(QPainter& painter, const QRectF& rect) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(rect, cornerRadius, cornerRadius);

    painter.fillPath(shape, VTTheme::panel());
    QLinearGradient sheen(rect.topLeft(), rect.bottomRight());
    sheen.setColorAt(0, VTTheme::withOpacity(VTTheme::accent(), 0.08));
    sheen.setColorAt(0.5, VTTheme::withOpacity(VTTheme::accent(), 0.02));
    sheen.setColorAt(1, Qt::transparent);
    painter.fillPath(shape, sheen);

    // Inner highlight: a hairline that fades from white at 0.1 at the top to
    // nothing at the bottom; its outer half is clipped away with the shape.
    painter.setClipPath(shape);
    QLinearGradient highlight(rect.topLeft(), rect.bottomLeft());
    highlight.setColorAt(0, QColor(255, 255, 255, 26));
    highlight.setColorAt(1, Qt::transparent);
    painter.strokePath(shape, QPen(QBrush(highlight), 1));
    painter.setClipping(false);

    painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.4), 1));
    painter.restore();
}

}  // namespace vantrel
