#include "UI/ReadableBorderedButton.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ReadableBorderedButton::ReadableBorderedButton(const QString& text, QWidget* parent)
    : SymbolLabelButton(text, 24, parent)
{
    setFont(VTTheme::fontBody());
    setCursor(Qt::ArrowCursor);
}

void ReadableBorderedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 6, 6);
    painter.fillPath(shape, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.8) : VTTheme::panelSoft());
    painter.strokePath(shape, QPen(VTTheme::borderSubtle(), 1));
    const QColor ink = isDestructive() ? VTTheme::error() : VTTheme::textMain();
    paintLabel(painter, isEnabled() ? ink : VTTheme::withOpacity(ink, 0.4));
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    }
}

}  // namespace vantrel
