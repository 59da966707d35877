#include "UI/Icons/SymbolButton.h"

#include "UI/Icons/SymbolCaption.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

SymbolButton::SymbolButton(std::string symbol, double size, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol)), size_(size)
{
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(SymbolCaption::of(QString::fromStdString(symbol_)));  // until its owner names it
}

QSize SymbolButton::sizeHint() const
{
    const int side = static_cast<int>(size_ * 1.4 + 0.5);
    return {side, side};
}

void SymbolButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor ink = ink_.isValid() ? ink_ : VTTheme::textMain();
    if (isDown()) ink = VTTheme::withOpacity(ink, 0.6);
    if (!isEnabled()) ink = VTTheme::withOpacity(VTTheme::textMuted(), 0.45);
    SymbolIcon::paint(painter, QRectF(rect()), symbol_, ink, size_ * 1.3);
}

}  // namespace vantrel
