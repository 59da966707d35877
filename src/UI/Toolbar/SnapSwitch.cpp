#include "UI/Toolbar/SnapSwitch.h"

#include "UI/SwitchPainter.h"
#include "UI/VTTheme.h"

#include <QPainter>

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
    SwitchPainter::paint(painter, track, isChecked(), false, VTTheme::withOpacity(VTTheme::borderSubtle(), 0.6));
}

}  // namespace vantrel
