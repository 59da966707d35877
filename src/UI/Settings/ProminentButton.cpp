#include "UI/Settings/ProminentButton.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : SymbolLabelButton(text, 32, parent)
{
    setObjectName(text);
    setFont(VTTheme::systemFont(13, QFont::DemiBold));
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor fill = isDestructive() ? VTTheme::error() : VTTheme::accent();
    painter.fillPath(shape, !isEnabled() ? VTTheme::withOpacity(fill, 0.35)
                            : isDown()   ? VTTheme::withOpacity(fill, 0.8)
                                         : fill);
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(Qt::white, 0.5), 1));
    paintLabel(painter, isEnabled() ? QColor(Qt::white) : VTTheme::withOpacity(Qt::white, 0.55));
}

}  // namespace vantrel
