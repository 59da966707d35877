#include "UI/Inspector/RecentFolderButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 4;
constexpr double clockSize = 9;
constexpr double clockGap = 6;

}  // namespace

RecentFolderButton::RecentFolderButton(QWidget* parent) : QAbstractButton(parent)
{
    setFont(VTTheme::systemFont(10));
    setFocusPolicy(Qt::TabFocus);
    setCursor(Qt::ArrowCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observeTheme(this);
}

void RecentFolderButton::showPath(const QString& path, bool current)
{
    if (text() == path && current_ == current) return;
    setText(path);
    setToolTip(path);
    setAccessibleName(path);
    current_ = current;
    update();
}

QSize RecentFolderButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(2 * horizontalPadding + clockSize + clockGap) + metrics.horizontalAdvance(text()),
            metrics.height() + 2 * verticalPadding};
}

QSize RecentFolderButton::minimumSizeHint() const
{
    return {static_cast<int>(2 * horizontalPadding + clockSize + clockGap) + 40, sizeHint().height()};
}

void RecentFolderButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(rect()), 6, 6);
    if (current_) painter.fillPath(shape, VTTheme::withOpacity(VTTheme::accent(), 0.2));
    if (isDown()) painter.fillPath(shape, VTTheme::withOpacity(VTTheme::textMain(), 0.08));
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    const QRectF clock(horizontalPadding, 0, clockSize, height());
    SymbolIcon::paint(painter, clock, "clock", VTTheme::textMuted(), clockSize + 2);
    const QRectF line(clock.right() + clockGap, 0, width() - clock.right() - clockGap - horizontalPadding, height());
    painter.setPen(VTTheme::textMain());
    painter.setFont(font());
    const QString shown = QFontMetrics(font()).elidedText(text(), Qt::ElideMiddle, static_cast<int>(line.width()));
    painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter, shown);
}

}  // namespace vantrel
