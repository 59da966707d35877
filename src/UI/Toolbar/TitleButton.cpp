#include "UI/Toolbar/TitleButton.h"

#include "UI/Icons/AppIcon.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

TitleButton::TitleButton(QWidget* parent) : QAbstractButton(parent)
{
    setText(QStringLiteral("Vantrel"));
    setFont(VTTheme::fontLabel());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFocusPolicy(Qt::TabFocus);
}

QPixmap TitleButton::appIcon() { return AppIcon::pixmap(36); }

void TitleButton::showCaption(bool shown)
{
    if (shown == captionShown_) return;
    captionShown_ = shown;
    setToolTip(shown ? QString() : text());
    updateGeometry();
    update();
}

QSize TitleButton::sizeShowingCaption(bool shown) const
{
    const QFontMetrics metrics(font());
    const int caption = shown ? 6 + metrics.horizontalAdvance(text()) : 0;
    return {12 + 18 + caption + 12, std::max(18, metrics.height()) + 12};
}

void TitleButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);

    const QRectF iconRect(12, (height() - 18) / 2.0, 18, 18);
    const QPixmap icon = appIcon();
    if (!icon.isNull()) {
        QPainterPath clip;
        clip.addRoundedRect(iconRect, 4, 4);
        painter.save();
        painter.setClipPath(clip);
        painter.drawPixmap(iconRect, icon, QRectF(icon.rect()));
        painter.restore();
    } else {
        SymbolIcon::paint(painter, iconRect, "flowchart", VTTheme::textMain(), 16);
    }
    if (!captionShown_) return;
    painter.setFont(font());
    painter.setPen(VTTheme::textMain());
    painter.drawText(QRectF(iconRect.right() + 6, 0, width() - iconRect.right() - 6, height()),
                     Qt::AlignVCenter | Qt::AlignLeft, text());
}

}  // namespace vantrel
