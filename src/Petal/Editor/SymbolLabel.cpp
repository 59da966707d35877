#include "Petal/Editor/SymbolLabel.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {
constexpr int gap = 5;
}

SymbolLabel::SymbolLabel(std::string symbol, const QFont& font, bool muted, QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), muted_(muted)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void SymbolLabel::setText(const QString& text)
{
    if (text_ == text) return;
    text_ = text;
    updateGeometry();
    update();
}

void SymbolLabel::setSymbol(std::string symbol)
{
    if (symbol_ == symbol) return;
    symbol_ = std::move(symbol);
    update();
}

QSize SymbolLabel::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height() + gap + metrics.horizontalAdvance(text_) + 2, metrics.height() + 4};
}

QSize SymbolLabel::minimumSizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.height(), metrics.height() + 4};  // the symbol alone
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink = muted_ ? VTTheme::textMuted() : VTTheme::textMain();
    const int side = QFontMetrics(font()).height();
    SymbolIcon::paint(painter, QRectF(0, 0, side, height()), symbol_, ink, side);
    painter.setPen(ink);
    painter.setFont(font());
    const QRect textRect(side + gap, 0, width() - side - gap, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font()).elidedText(text_, Qt::ElideRight, textRect.width()));
}

}  // namespace vantrel
