#include "UI/Settings/PermissionStatusBadge.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QFontMetrics>
#include <QPainter>

namespace vantrel {

namespace {

constexpr int dot = 8;
constexpr int spacing = 6;
constexpr int padX = 8;
constexpr int padY = 4;

QFont titleFont() { return VTTheme::systemFont(11, QFont::DemiBold); }

}  // namespace

const QColor PermissionStatusBadge::okColor = QColor(52, 199, 89);
const QColor PermissionStatusBadge::missingColor = QColor(255, 59, 48);

PermissionStatusBadge::PermissionStatusBadge(const QString& title, QWidget* parent) : QWidget(parent), title_(title)
{
    setObjectName(title);
    setFont(titleFont());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    observeTheme(this);
}

void PermissionStatusBadge::setOk(bool ok)
{
    if (ok == ok_) return;
    ok_ = ok;
    update();
}

QSize PermissionStatusBadge::sizeHint() const
{
    const QFontMetrics metrics(titleFont());
    return {padX + dot + spacing + metrics.horizontalAdvance(title_) + padX,
            padY + std::max(dot, metrics.height()) + padY};
}

void PermissionStatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The capsule has the background of the sheet's titled boxes.
    VTTheme::paintGlassRoundedRect(painter, QRectF(rect()), 8, true);

    const int centreY = height() / 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(dotColor());
    painter.drawEllipse(QRectF(padX, centreY - dot / 2.0, dot, dot));

    painter.setPen(VTTheme::textMain());
    painter.setFont(titleFont());
    const QRect text(padX + dot + spacing, 0, width() - padX - dot - spacing, height());
    painter.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, title_);
}

}  // namespace vantrel
