#include "UI/ReadableBorderedButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ReadableBorderedButton::ReadableBorderedButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setFont(VTTheme::fontBody());
    setCursor(Qt::ArrowCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ReadableBorderedButton::setSymbol(std::string symbolName)
{
    symbol_ = std::move(symbolName);
    updateGeometry();
    update();
}

void ReadableBorderedButton::setDestructive(bool destructive)
{
    destructive_ = destructive;
    update();
}

QSize ReadableBorderedButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(SymbolIcon::labelWidth(symbol_, text(), font()) + 0.5) + 24, metrics.height() + 12};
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
    const QColor ink = destructive_ ? VTTheme::error() : VTTheme::textMain();
    SymbolIcon::paintLabel(painter, rect(), symbol_, text(), font(), isEnabled() ? ink : VTTheme::withOpacity(ink, 0.4));
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    }
}

}  // namespace vantrel
