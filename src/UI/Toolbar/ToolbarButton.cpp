#include "UI/Toolbar/ToolbarButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTPanelStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

ToolbarButton::ToolbarButton(std::string symbol, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol))
{
    setText(caption);
    setMinimumSize(58, 40);
    setMaximumSize(72, 42);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow falls outside the button; the toolbar draws it.
    panelStyle().paintBody(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (isDown()) painter.fillRect(rect().adjusted(2, 2, -2, -2), VTTheme::withOpacity(VTTheme::accent(), 0.08));

    const QColor ink = isEnabled() ? VTTheme::textMain() : VTTheme::textMuted();
    // Symbol (13) and caption (10), 2 apart, centred as one block.
    QFont caption = VTTheme::systemFont(10);
    QFontMetricsF metrics(caption);
    const double available = width() - 6;
    if (metrics.horizontalAdvance(text()) > available) {
        caption.setPixelSize(std::max(7, static_cast<int>(10 * 0.75 + 0.5)));
        metrics = QFontMetricsF(caption);
    }
    const double symbolHeight = 16;
    const double block = symbolHeight + 2 + metrics.height();
    const double top = (height() - block) / 2;
    SymbolIcon::paint(painter, QRectF(0, top, width(), symbolHeight), symbol_, ink, 15);
    painter.setFont(caption);
    painter.setPen(ink);
    const QString shown = metrics.elidedText(text(), Qt::ElideRight, available);
    painter.drawText(QRectF(0, top + symbolHeight + 2, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     shown);
}

}  // namespace vantrel
