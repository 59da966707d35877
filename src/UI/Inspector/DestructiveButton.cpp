#include "UI/Inspector/DestructiveButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr double symbolSide = 15;
constexpr double gap = 6;

}  // namespace

DestructiveButton::DestructiveButton(const QString& text, std::string symbol, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol))
{
    setText(text);
    setFont(VTTheme::systemFont(12, QFont::Medium));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize DestructiveButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + static_cast<int>(symbolSide + gap) + 32, 32};
}

QSize DestructiveButton::minimumSizeHint() const { return {80, 32}; }

void DestructiveButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 7, 7);
    const QColor ink = VTTheme::error();
    painter.fillPath(shape, VTTheme::withOpacity(ink, isDown() ? 0.28 : 0.14));
    painter.strokePath(shape, QPen(VTTheme::withOpacity(ink, hasFocus() ? 0.9 : 0.45), 1));

    const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
    const double left = (width() - (symbolSide + gap + textWidth)) / 2;
    SymbolIcon::paint(painter, QRectF(left, 0, symbolSide, height()), symbol_, ink, symbolSide);
    painter.setFont(font());
    painter.setPen(ink);
    painter.drawText(QRectF(left + symbolSide + gap, 0, textWidth + 1, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     text());
}

}  // namespace vantrel
