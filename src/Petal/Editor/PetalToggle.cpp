#include "Petal/Editor/PetalToggle.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

PetalToggle::PetalToggle(const QString& title, QWidget* parent) : QCheckBox(title, parent)
{
    setObjectName(title);
    setFont(PetalEditorStyle::body());
    setCursor(Qt::PointingHandCursor);
    observeTheme(this);
}

QSize PetalToggle::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {box + gap + metrics.horizontalAdvance(text()) + 2, std::max(box, metrics.height()) + 4};
}

void PetalToggle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF indicator(0.5, (height() - box) / 2.0 + 0.5, box - 1, box - 1);
    QPainterPath shape;
    shape.addRoundedRect(indicator, 4, 4);
    const QColor accent = VTTheme::accent();
    if (isChecked()) {
        painter.fillPath(shape, isDown() ? VTTheme::withOpacity(accent, 0.8) : accent);
        QPainterPath check;
        check.moveTo(indicator.left() + 3.8, indicator.center().y() + 0.2);
        check.lineTo(indicator.left() + 6.6, indicator.bottom() - 4.2);
        check.lineTo(indicator.right() - 3.6, indicator.top() + 4.2);
        painter.strokePath(check, QPen(VTTheme::inkOn(accent), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    } else {
        painter.fillPath(shape, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.8) : VTTheme::panelSoft());
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::textMuted(), 0.6), 1));
    }
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(accent, 0.6), 2));

    painter.setPen(isEnabled() ? VTTheme::textMain() : VTTheme::disabled());
    painter.setFont(font());
    painter.drawText(QRectF(box + gap, 0, width() - box - gap, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace vantrel
