#include "UI/Main/CollapsedRail.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

CollapsedRail::CollapsedRail(std::string icon, const QString& label, QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon))
{
    setText(label);
    setAccessibleName(label);
    setFixedWidth(railWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::PointingHandCursor);
}

void CollapsedRail::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), VTTheme::panel());

    const QColor ink = isDown() ? VTTheme::withOpacity(VTTheme::textMuted(), 0.7) : VTTheme::textMuted();
    const QFont font = VTTheme::systemFont(9, QFont::DemiBold);
    const QFontMetricsF metrics(font);
    // Turned, the label's length runs down the rail and its height across it.
    const double labelLength = metrics.horizontalAdvance(text());
    const double block = symbolSize + spacing + labelLength;
    const double top = (height() - block) / 2;

    SymbolIcon::paint(painter, QRectF((width() - symbolSize) / 2, top, symbolSize, symbolSize), icon_, ink,
                      symbolSize);

    const QPointF labelCentre(width() / 2.0, top + symbolSize + spacing + labelLength / 2);
    painter.save();
    painter.translate(labelCentre);
    painter.rotate(-90);
    painter.setFont(font);
    painter.setPen(ink);
    painter.drawText(QRectF(-labelLength / 2, -metrics.height() / 2, labelLength, metrics.height()),
                     Qt::AlignCenter, text());
    painter.restore();
}

}  // namespace vantrel
