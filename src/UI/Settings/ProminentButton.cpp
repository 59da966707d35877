#include "UI/Settings/ProminentButton.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setObjectName(text);
    setFont(VTTheme::systemFont(13, QFont::DemiBold));
    setFocusPolicy(Qt::StrongFocus);
}

QSize ProminentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 32, metrics.height() + 12};
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, isDown() ? VTTheme::withOpacity(VTTheme::accent(), 0.8) : VTTheme::accent());
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(Qt::white, 0.5), 1));
    painter.setPen(Qt::white);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace vantrel
