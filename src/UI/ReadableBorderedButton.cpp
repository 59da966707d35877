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

void ReadableBorderedButton::setSymbolOnly(bool symbolOnly)
{
    symbolOnly = symbolOnly && !symbol_.empty();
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
    if (symbolOnly && !symbol_.empty()) return QFontMetrics(font()).height() + 20;
    return static_cast<int>(SymbolIcon::labelWidth(symbol_, text(), font()) + 0.5) + 24;
}

QSize ReadableBorderedButton::sizeHint() const
{
    return {widthShowing(symbolOnly_), QFontMetrics(font()).height() + 12};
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
    const QColor shown = isEnabled() ? ink : VTTheme::withOpacity(ink, 0.4);
    if (symbolOnly_)
        SymbolIcon::paint(painter, QRectF(rect()), symbol_, shown, QFontMetricsF(font()).height());
    else
        SymbolIcon::paintLabel(painter, rect(), symbol_, text(), font(), shown);
    if (hasFocus() && focusPolicy() != Qt::NoFocus) {
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    }
}

}  // namespace vantrel
