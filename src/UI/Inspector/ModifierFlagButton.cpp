#include "UI/Inspector/ModifierFlagButton.h"

#include "UI/VTTheme.h"

#include <QPainter>
#include <QFontMetrics>

#include <algorithm>
#include <QPainterPath>

namespace vantrel {

ModifierFlagButton::ModifierFlagButton(const QString& symbol, std::uint64_t flag, QWidget* parent)
    : QAbstractButton(parent), flag_(flag)
{
    setText(symbol);
    setToolTip(symbol);
    setAccessibleName(symbol);
    setFont(VTTheme::systemFont(12, QFont::DemiBold));
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
}

QSize ModifierFlagButton::sizeHint() const
{
    constexpr int side = 28;
    constexpr int padding = 8;  // each side of a name
    return {std::max(side, fontMetrics().horizontalAdvance(text()) + 2 * padding), side};
}

void ModifierFlagButton::setSet(bool set)
{
    if (set_ == set) return;
    set_ = set;
    update();
}

void ModifierFlagButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = VTTheme::textMain();
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 6, 6);
    painter.fillPath(shape, set_ ? VTTheme::withOpacity(VTTheme::accent(), 0.25) : VTTheme::withOpacity(primary, 0.06));
    painter.strokePath(shape, QPen(set_ ? VTTheme::accent() : VTTheme::withOpacity(primary, 0.15), 1));
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 2));
    painter.setPen(isDown() ? VTTheme::withOpacity(primary, 0.7) : primary);
    painter.setFont(font());
    painter.drawText(rect(), Qt::AlignCenter, text());
}

}  // namespace vantrel
