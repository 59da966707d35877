#include "UI/Main/CollapsedSidebarButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

CollapsedSidebarButton::CollapsedSidebarButton(std::string icon, const QString& label, Qt::Edge borderEdge,
                                               QWidget* parent)
    : QAbstractButton(parent), icon_(std::move(icon)), borderEdge_(borderEdge)
{
    setText(label.toUpper());
    setAccessibleName(label);
    setFixedWidth(columnWidth);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    setFocusPolicy(Qt::TabFocus);
}

void CollapsedSidebarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient fill(0, 0, 0, height());
    fill.setColorAt(0, VTTheme::panelSoft());
    fill.setColorAt(1, VTTheme::panel());
    painter.fillRect(rect(), fill);
    const double borderX = borderEdge_ == Qt::RightEdge ? width() - 1 : 0;
    painter.fillRect(QRectF(borderX, 0, 1, height()), VTTheme::borderSubtle());

    // Tile (34 × 34) and caption, 8 apart, centred in the column.
    QFont caption = VTTheme::systemFont(9, QFont::DemiBold);
    caption.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    const QFontMetricsF metrics(caption);
    const double block = 34 + 8 + metrics.height();
    const double top = std::max(18.0, (height() - block) / 2);
    const QRectF tile((width() - 34) / 2.0, top, 34, 34);
    QPainterPath tileShape;
    tileShape.addRoundedRect(tile, 10, 10);
    painter.fillPath(tileShape, VTTheme::panel());
    const QColor ink = isDown() ? VTTheme::withOpacity(VTTheme::textMain(), 0.7) : VTTheme::textMain();
    SymbolIcon::paint(painter, tile, icon_, ink, 20);
    painter.setFont(caption);
    painter.setPen(ink);
    painter.drawText(QRectF(0, tile.bottom() + 8, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop, text());
}

}  // namespace vantrel
