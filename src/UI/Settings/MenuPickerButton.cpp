#include "UI/Settings/MenuPickerButton.h"

#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"
#include "UI/WheelGuard.h"

#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace vantrel {

MenuPickerButton::MenuPickerButton(QWidget* parent) : QPushButton(parent), menu_(new QMenu(this))
{
    setAutoDefault(false);
    setFont(VTTheme::systemFont(12));
    setMenu(menu_);
    // The menu opens under the face at least as wide as it, as a field's
    // list does, however short its rows.
    connect(menu_, &QMenu::aboutToShow, this, [this] { menu_->setMinimumWidth(width()); });
    observeTheme(this);
    WheelGuard::markValueControl(this);
}

QSize MenuPickerButton::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(faceText()) + 40, metrics.height() + 12};
}

QRectF MenuPickerButton::chevronRect() const
{
    const QRectF inner = QRectF(rect()).adjusted(8, 6, -8, -6);
    return {inner.right() - 12, inner.top(), 12, inner.height()};
}

void MenuPickerButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath face;
    face.addRoundedRect(QRectF(rect()), 6, 6);
    painter.fillPath(face, isDown() ? VTTheme::withOpacity(VTTheme::panelSoft(), 0.8) : VTTheme::panelSoft());
    if (hasFocus()) painter.strokePath(face, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 1));
    const QRectF inner = QRectF(rect()).adjusted(8, 6, -8, -6);
    painter.setPen(VTTheme::textMain());
    painter.setFont(font());
    painter.drawText(inner.adjusted(0, 0, -16, 0), Qt::AlignVCenter | Qt::AlignLeft,
                     QFontMetrics(font()).elidedText(faceText(), Qt::ElideRight, static_cast<int>(inner.width()) - 16));
    // The icon font's chevron fills half of its em square: drawn at twice the
    // size, the chevron itself is the symbol's 9 points wide.
    SymbolIcon::paint(painter, chevronRect(), "chevron.down", VTTheme::textMuted(), 2 * chevronSize);
}

}  // namespace vantrel
