#include "UI/Settings/ProminentButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

ProminentButton::ProminentButton(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setObjectName(text);
    setFont(VTTheme::systemFont(13, QFont::DemiBold));
    setFocusPolicy(Qt::StrongFocus);
}

void ProminentButton::setSymbol(std::string symbolName)
{
    symbol_ = std::move(symbolName);
    updateGeometry();
    update();
}

void ProminentButton::setDestructive(bool destructive)
{
    destructive_ = destructive;
    update();
}

QSize ProminentButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(SymbolIcon::labelWidth(symbol_, text(), font()) + 0.5) + 32, metrics.height() + 12};
}

void ProminentButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    const QColor fill = destructive_ ? VTTheme::error() : VTTheme::accent();
    painter.fillPath(shape, !isEnabled() ? VTTheme::withOpacity(fill, 0.35)
                            : isDown()   ? VTTheme::withOpacity(fill, 0.8)
                                         : fill);
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(Qt::white, 0.5), 1));
    const QColor ink = isEnabled() ? QColor(Qt::white) : VTTheme::withOpacity(Qt::white, 0.55);
    SymbolIcon::paintLabel(painter, rect(), symbol_, text(), font(), ink);
}

}  // namespace vantrel
