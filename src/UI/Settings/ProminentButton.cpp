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
    const QColor full = isDestructive() ? VTTheme::error() : VTTheme::accent();
    const QColor fill = isEnabled() ? full : VTTheme::withOpacity(full, 0.35);
    painter.fillPath(shape, isDown() ? VTTheme::withOpacity(fill, 0.8) : fill);
    // The ink of the resting face, so that a press does not flip it.
    const QColor ink = VTTheme::inkOn(fill);
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(ink, 0.5), 1));
    paintLabel(painter, isEnabled() ? ink : VTTheme::withOpacity(ink, 0.55));
}

}  // namespace vantrel
