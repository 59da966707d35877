#include "UI/SwitchPainter.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel::SwitchPainter {

void paint(QPainter& painter, const QRectF& track, bool on, bool pressed, const QColor& rim)
{
    painter.save();
    const double radius = track.height() / 2;
    QPainterPath capsule;
    capsule.addRoundedRect(track, radius, radius);
    const QColor fill = on ? VTTheme::accent() : VTTheme::withOpacity(VTTheme::textMuted(), 0.35);
    painter.fillPath(capsule, fill);
    painter.strokePath(capsule, QPen(rim, 1));
    const double knob = track.height() - 4;
    const double knobX = on ? track.right() - knob - 2 : track.left() + 2;
    const QColor ink = VTTheme::inkOn(fill);
    painter.setBrush(pressed ? VTTheme::withOpacity(ink, 0.85) : ink);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, knob, knob));
    painter.restore();
}

}  // namespace vantrel::SwitchPainter
