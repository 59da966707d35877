#include "UI/SymbolLabelButton.h"

#include "UI/Icons/SymbolIcon.h"

namespace vantrel {

SymbolLabelButton::SymbolLabelButton(const QString& text, int horizontalPadding, QWidget* parent)
    : QAbstractButton(parent), horizontalPadding_(horizontalPadding)
{
    setText(text);
    setFocusPolicy(Qt::StrongFocus);
}

void SymbolLabelButton::setSymbol(std::string symbolName)
{
    symbol_ = std::move(symbolName);
    updateGeometry();
    update();
}

void SymbolLabelButton::setDestructive(bool destructive)
{
    destructive_ = destructive;
    update();
}

void SymbolLabelButton::setHorizontalPadding(int padding)
{
    if (padding == horizontalPadding_) return;
    horizontalPadding_ = padding;
    updateGeometry();
}

QSize SymbolLabelButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(SymbolIcon::labelWidth(symbol_, text(), font()) + 0.5) + horizontalPadding_,
            metrics.height() + 12};
}

void SymbolLabelButton::paintLabel(QPainter& painter, const QColor& ink) const
{
    SymbolIcon::paintLabel(painter, rect(), symbol_, text(), font(), ink);
}

}  // namespace vantrel
