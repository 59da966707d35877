#include "UI/Inspector/ThemedCheckBox.h"

#include "UI/ThemeObserver.h"
#include "UI/VTTheme.h"

#include <QPainter>
#include <QPainterPath>

namespace vantrel {

namespace {

constexpr double boxSize = 14;
constexpr double gap = 7;

}  // namespace

ThemedCheckBox::ThemedCheckBox(const QString& title, double fontSize, QWidget* parent) : QAbstractButton(parent)
{
    setText(title);
    setAccessibleName(title);
    setCheckable(true);
    setFont(VTTheme::systemFont(fontSize));
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::ArrowCursor);
    connect(this, &QAbstractButton::clicked, this, [this] { emit toggledByUser(!isChecked()); });
    observeTheme(this);
}

void ThemedCheckBox::showChecked(bool checked)
{
    if (isChecked() != checked) setChecked(checked);
}

QSize ThemedCheckBox::sizeHint() const
{
    const QFontMetrics metrics(font());
    return {static_cast<int>(boxSize + gap) + metrics.horizontalAdvance(text()) + 2,
            std::max(metrics.height(), static_cast<int>(boxSize)) + 4};
}

void ThemedCheckBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled()) painter.setOpacity(0.45);
    const QRectF box(1, (height() - boxSize) / 2, boxSize, boxSize);
    QPainterPath shape;
    shape.addRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    if (isChecked()) {
        painter.fillPath(shape, isDown() ? VTTheme::withOpacity(VTTheme::accent(), 0.8) : VTTheme::accent());
        QPainterPath tick;
        tick.moveTo(box.left() + 3.5, box.center().y() + 0.2);
        tick.lineTo(box.left() + 6, box.bottom() - 4);
        tick.lineTo(box.right() - 3.2, box.top() + 4);
        painter.strokePath(tick, QPen(VTTheme::inkOn(VTTheme::accent()), 1.8, Qt::SolidLine, Qt::RoundCap,
                                      Qt::RoundJoin));
    } else {
        painter.fillPath(shape, isDown() ? VTTheme::withOpacity(VTTheme::textMain(), 0.12) : VTTheme::panelSoft());
        painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::textMain(), 0.35), 1));
    }
    if (hasFocus()) painter.strokePath(shape, QPen(VTTheme::withOpacity(VTTheme::accent(), 0.6), 2));
    painter.setPen(VTTheme::textMain());
    painter.setFont(font());
    painter.drawText(QRectF(box.right() + gap, 0, width() - box.right() - gap, height()),
                     Qt::AlignLeft | Qt::AlignVCenter, text());
}

}  // namespace vantrel
