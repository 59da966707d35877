#include "Petal/Editor/ToggleSwitch.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>

namespace vantrel {

namespace {
constexpr QSize track{34, 20};
}

ToggleSwitch::ToggleSwitch(const QString& text, QWidget* parent) : QAbstractButton(parent)
{
    setText(text);
    setObjectName(text);
    setAccessibleName(text);
    setCheckable(true);
    setFont(PetalEditorStyle::body());
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    observeTheme(this);
}

void ToggleSwitch::showChecked(bool checked)
{
    const QSignalBlocker quiet(this);
    setChecked(checked);
}

QSize ToggleSwitch::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(text()) + 12 + track.width(), std::max(metrics.height(), track.height()) + 4};
}

QSize ToggleSwitch::minimumSizeHint() const { return {track.width() + 40, sizeHint().height()}; }

bool ToggleSwitch::hitButton(const QPoint& position) const { return rect().contains(position); }

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bar(width() - track.width() - 1, (height() - track.height()) / 2.0, track.width(), track.height());
    painter.setFont(font());
    painter.setPen(isEnabled() ? VTTheme::textMain() : VTTheme::textMuted());
    painter.drawText(QRectF(0, 0, bar.left() - 8, height()), Qt::AlignVCenter | Qt::AlignLeft,
                     fontMetrics().elidedText(text(), Qt::ElideRight, static_cast<int>(bar.left() - 8)));

    QPainterPath trackShape;
    trackShape.addRoundedRect(bar, bar.height() / 2, bar.height() / 2);
    painter.fillPath(trackShape, isChecked() ? VTTheme::accent() : VTTheme::withOpacity(VTTheme::textMuted(), 0.35));
    if (hasFocus()) painter.strokePath(trackShape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.7), 1.5));
    const double knob = bar.height() - 4;
    const double x = isChecked() ? bar.right() - 2 - knob : bar.left() + 2;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 50));
    painter.drawEllipse(QRectF(x, bar.top() + 2.6, knob, knob));
    painter.setBrush(isEnabled() ? QColor(Qt::white) : QColor(220, 220, 220));
    painter.drawEllipse(QRectF(x, bar.top() + 2, knob, knob));
}

}  // namespace vantrel
