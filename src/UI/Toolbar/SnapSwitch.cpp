#include "UI/Toolbar/SnapSwitch.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

SnapSwitch::SnapSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setText(QStringLiteral("Snap"));
    setAccessibleName(QStringLiteral("Snap"));
    // The switch has no caption: the tool tip says what it does, which is
    // nothing yet (the canvas does not snap).
    setToolTip(toolTipText);
    setAccessibleDescription(toolTipText);
    setMinimumSize(58, 40);
    setMaximumSize(72, 42);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void SnapSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);

    // The switch: a 32 × 18 capsule with a round knob.
    const QRectF track(QPointF(width() / 2.0 - 16, height() / 2.0 - 9), QSizeF(32, 18));
    QPainterPath capsule;
    capsule.addRoundedRect(track, 9, 9);
    painter.fillPath(capsule, isChecked() ? VTTheme::accent() : VTTheme::withOpacity(VTTheme::textMuted(), 0.35));
    painter.strokePath(capsule, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.6), 1));
    const double knobX = isChecked() ? track.right() - 16 : track.left() + 2;
    painter.setBrush(Qt::white);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(knobX, track.top() + 2, 14, 14));
}

}  // namespace vantrel
