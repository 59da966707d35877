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

double ReadableBorderedButton::symbolSize() const
{
    return symbol_.empty() ? 0 : QFontMetricsF(font()).height();
}

namespace {
constexpr double symbolGap = 5;
}

QSize ReadableBorderedButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    const double symbol = symbolSize();
    const int extra = symbol > 0 ? static_cast<int>(symbol + symbolGap + 0.5) : 0;
    return {metrics.horizontalAdvance(text()) + 24 + extra, metrics.height() + 12};
}

void ReadableBorderedButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(r, 6, 6);
    // A disabled button keeps its shape but fades.
    const double fade = isEnabled() ? 1.0 : 0.45;
    painter.fillPath(shape, VTTheme::withOpacity(VTTheme::panelSoft(), (isDown() ? 0.8 : 1.0) * fade));
    painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), fade), 1));
    const QColor ink = isEnabled() ? VTTheme::textMain() : VTTheme::withOpacity(VTTheme::textMuted(), 0.7);
    painter.setPen(ink);
    painter.setFont(font());
    const double symbol = symbolSize();
    if (symbol > 0) {
        // Symbol and text centred together as one label.
        const double textWidth = QFontMetricsF(font()).horizontalAdvance(text());
        const double left = (width() - (symbol + symbolGap + textWidth)) / 2;
        SymbolIcon::paint(painter, QRectF(left, 0, symbol, height()), symbol_, ink, symbol);
        painter.setFont(font());
        painter.drawText(QRectF(left + symbol + symbolGap, 0, textWidth + 1, height()),
                         Qt::AlignVCenter | Qt::AlignLeft, text());
    } else {
        painter.drawText(rect(), Qt::AlignCenter, text());
    }
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    }
}

}  // namespace vantrel
