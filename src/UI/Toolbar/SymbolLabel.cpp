#include "UI/Toolbar/SymbolLabel.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {

constexpr double gap = 6;

QColor colorOf(SymbolLabel::Ink ink)
{
    switch (ink) {
    case SymbolLabel::Ink::main: return VTTheme::textMain();
    case SymbolLabel::Ink::muted: return VTTheme::textMuted();
    case SymbolLabel::Ink::accent: return VTTheme::accent();
    }
    return VTTheme::textMain();
}

}  // namespace

SymbolLabel::SymbolLabel(std::string symbol, const QString& text, const QFont& font, Ink textInk, Ink symbolInk,
                         QWidget* parent)
    : QWidget(parent), symbol_(std::move(symbol)), text_(text), textInk_(textInk), symbolInk_(symbolInk)
{
    setFont(font);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    observeTheme(this);
}

void SymbolLabel::setText(const QString& text)
{
    text_ = text;
    updateGeometry();
    update();
}

void SymbolLabel::setSymbol(std::string symbol)
{
    symbol_ = std::move(symbol);
    update();
}

void SymbolLabel::setElidesText(bool elides)
{
    elides_ = elides;
    setSizePolicy(elides ? QSizePolicy::Preferred : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

QSize SymbolLabel::minimumSizeHint() const
{
    if (!elides_) return sizeHint();
    const int symbol = static_cast<int>(QFontMetricsF(font()).height() + 0.5);
    return {symbol, sizeHint().height()};
}

QSize SymbolLabel::sizeHint() const
{
    const QFontMetricsF metrics(font());
    return {static_cast<int>(metrics.height() + gap + metrics.horizontalAdvance(text_) + 1.5),
            static_cast<int>(metrics.height() + 0.5)};
}

void SymbolLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double size = QFontMetricsF(font()).height();
    SymbolIcon::paint(painter, QRectF(0, 0, size, height()), symbol_, colorOf(symbolInk_), size);
    painter.setPen(colorOf(textInk_));
    painter.setFont(font());
    painter.drawText(QRectF(size + gap, 0, width() - size - gap, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     shownText());
}

QString SymbolLabel::shownText() const
{
    if (!elides_) return text_;
    const QFontMetricsF metrics(font());
    return metrics.elidedText(text_, Qt::ElideRight, width() - metrics.height() - gap);
}

}  // namespace vantrel
