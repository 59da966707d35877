#include "UI/Toolbar/ToolbarButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/VTPanelStyle.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {
// The room left and right of the caption together.
constexpr double captionInset = 6;
}  // namespace

ToolbarButton::ToolbarButton(std::string symbol, const QString& caption, QWidget* parent)
    : QAbstractButton(parent), symbol_(std::move(symbol))
{
    setText(caption);
    setMinimumSize(minimumSizeShowingCaption(true));
    setMaximumSize(72, 42);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

void ToolbarButton::showCaption(bool shown)
{
    if (shown == captionShown_) return;
    captionShown_ = shown;
    setMinimumSize(minimumSizeShowingCaption(shown));
    setMaximumSize(shown ? QSize(72, 42) : QSize(sizeShowingCaption(false).width(), 42));
    setToolTip(shown ? QString() : text());
    updateGeometry();
    update();
}

QFont ToolbarButton::captionFont() const
{
    // The caption in 10, shrunk to 75 % where it does not fit whole.
    QFont caption = VTTheme::systemFont(10);
    if (QFontMetricsF(caption).horizontalAdvance(text()) > width() - captionInset)
        caption.setPixelSize(std::max(7, static_cast<int>(10 * 0.75 + 0.5)));
    return caption;
}

QString ToolbarButton::shownCaption() const
{
    if (!captionShown_) return {};
    return QFontMetricsF(captionFont()).elidedText(text(), Qt::ElideRight, width() - captionInset);
}

void ToolbarButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow falls outside the button; the toolbar draws it.
    panelStyle().paintBody(painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    if (isDown()) painter.fillRect(rect().adjusted(2, 2, -2, -2), VTTheme::withOpacity(VTTheme::accent(), 0.08));

    const QColor ink = isEnabled() ? VTTheme::textMain() : VTTheme::textMuted();
    if (!captionShown_) {
        SymbolIcon::paint(painter, QRectF(rect()), symbol_, ink, 18);
        return;
    }
    // Symbol (13) and caption (10), 2 apart, centred as one block.
    const QFont caption = captionFont();
    const QFontMetricsF metrics(caption);
    const double symbolHeight = 16;
    const double block = symbolHeight + 2 + metrics.height();
    const double top = (height() - block) / 2;
    SymbolIcon::paint(painter, QRectF(0, top, width(), symbolHeight), symbol_, ink, 15);
    painter.setFont(caption);
    painter.setPen(ink);
    painter.drawText(QRectF(0, top + symbolHeight + 2, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignTop,
                     shownCaption());
}

}  // namespace vantrel
