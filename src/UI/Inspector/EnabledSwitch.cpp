#include "UI/Inspector/EnabledSwitch.h"

#include "UI/SwitchPainter.h"
#include "UI/VTTheme.h"

#include <QPainter>

namespace vantrel {

namespace {

constexpr double trackWidth = 32;
constexpr double trackHeight = 18;
constexpr double dotSize = 8;

}  // namespace

EnabledSwitch::EnabledSwitch(QWidget* parent) : QAbstractButton(parent)
{
    setCheckable(true);
    setText(QStringLiteral("Enabled"));
    setFont(VTTheme::systemFont(12, QFont::Medium));
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QStringLiteral("Node enabled"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    describeState();
    connect(this, &QAbstractButton::toggled, this, &EnabledSwitch::describeState);
}

void EnabledSwitch::describeState()
{
    setAccessibleDescription(isChecked() ? QStringLiteral("Node is enabled") : QStringLiteral("Node is disabled"));
    update();
}

QSize EnabledSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 8 + static_cast<int>(dotSize + 8 + trackWidth), 24};
}

void EnabledSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double midY = height() / 2.0;

    painter.setFont(font());
    painter.setPen(VTTheme::textMain());
    painter.drawText(QRectF(0, 0, width() - trackWidth - dotSize - 16, height()), Qt::AlignLeft | Qt::AlignVCenter,
                     text());

    // The dot, then the switch at the trailing edge.
    const QRectF track(width() - trackWidth - 1, midY - trackHeight / 2, trackWidth, trackHeight);
    const QColor dot = isChecked() ? QColor(52, 199, 89) : VTTheme::withOpacity(QColor(142, 142, 147), 0.5);
    painter.setPen(Qt::NoPen);
    painter.setBrush(dot);
    painter.drawEllipse(QRectF(track.left() - 8 - dotSize, midY - dotSize / 2, dotSize, dotSize));

    const QColor rim = hasFocus() ? VTTheme::withOpacity(VTTheme::accent(), 0.8)
                                  : VTTheme::withOpacity(VTTheme::borderSubtle(), 0.6);
    SwitchPainter::paint(painter, track, isChecked(), isDown(), rim);
}

}  // namespace vantrel
