#include "UI/ReadableBorderedButton.h"

#include "UI/Icons/SymbolIcon.h"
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

void ReadableBorderedButton::setSymbolOnly(bool symbolOnly)
{
    symbolOnly = symbolOnly && !symbol().empty();
    if (symbolOnly == symbolOnly_) return;
    symbolOnly_ = symbolOnly;
    if (symbolOnly_ && toolTip().isEmpty()) {
        setToolTip(text());
        textAsToolTip_ = true;
    } else if (!symbolOnly_ && textAsToolTip_) {
        setToolTip(QString());
        textAsToolTip_ = false;
    }
    updateGeometry();
    update();
}

int ReadableBorderedButton::widthShowing(bool symbolOnly) const
{
    if (symbolOnly && !symbol().empty()) return QFontMetrics(font()).height() + 20;
    return SymbolLabelButton::sizeHint().width();
}

QSize ReadableBorderedButton::sizeHint() const
{
    return {widthShowing(symbolOnly_), SymbolLabelButton::sizeHint().height()};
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
    const QColor shown = isEnabled() ? ink : VTTheme::withOpacity(ink, 0.4);
    if (symbolOnly_)
        SymbolIcon::paint(painter, QRectF(rect()), symbol(), shown, QFontMetricsF(font()).height());
    else
        paintLabel(painter, shown);
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    }
}

}  // namespace vantrel
