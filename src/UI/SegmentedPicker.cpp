#include "UI/SegmentedPicker.h"

#include "UI/VTTheme.h"
#include "UI/WheelGuard.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

SegmentedPicker::SegmentedPicker(QStringList titles, QWidget* parent)
    : QWidget(parent), titles_(std::move(titles)), disabled_(titles_.size(), false)
{
    setFont(VTTheme::systemFont(12));
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAttribute(Qt::WA_Hover);
    WheelGuard::markValueControl(this);
}

void SegmentedPicker::setCurrentIndex(int index)
{
    const int shown = index >= 0 && index < titles_.size() ? index : -1;
    if (shown == current_) return;
    current_ = shown;
    update();
}

void SegmentedPicker::setSegmentEnabled(int index, bool enabled)
{
    if (index < 0 || index >= disabled_.size() || disabled_[index] == !enabled) return;
    disabled_[index] = !enabled;
    update();
}

bool SegmentedPicker::isSegmentEnabled(int index) const
{
    return index >= 0 && index < disabled_.size() && !disabled_[index];
}

QRect SegmentedPicker::segmentRect(int index) const
{
    const int count = std::max<int>(1, static_cast<int>(titles_.size()));
    const int left = width() * index / count;
    const int right = width() * (index + 1) / count;
    return QRect(left, 0, right - left, height());
}

QSize SegmentedPicker::sizeHint() const
{
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString& title : titles_) widest = std::max(widest, metrics.horizontalAdvance(title));
    return {static_cast<int>(titles_.size()) * (widest + 24), metrics.height() + 10};
}

QSize SegmentedPicker::minimumSizeHint() const { return {static_cast<int>(titles_.size()) * 40, sizeHint().height()}; }

void SegmentedPicker::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(frame, 6, 6);
    painter.fillPath(outline, VTTheme::panelSoft());
    painter.strokePath(outline, QPen(hasFocus() ? VTTheme::withOpacity(VTTheme::accent(), 0.6)
                                                : VTTheme::borderSubtle(),
                                     1));
    painter.setFont(font());
    for (int i = 0; i < titles_.size(); ++i) {
        const QRectF segment = QRectF(segmentRect(i)).adjusted(2, 2, -2, -2);
        if (i == current_) {
            QPainterPath chosen;
            chosen.addRoundedRect(segment, 5, 5);
            painter.fillPath(chosen, VTTheme::accent());
        } else if (i > 0 && i != current_ + 1) {
            painter.setPen(QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.8), 1));
            painter.drawLine(QPointF(segment.left() - 2, segment.top() + 4),
                             QPointF(segment.left() - 2, segment.bottom() - 4));
        }
        const QColor ink = i == current_ ? VTTheme::inkOn(VTTheme::accent(), VTTheme::panelSoft()) : VTTheme::textMain();
        painter.setPen(disabled_[i] ? VTTheme::withOpacity(ink, 0.4) : ink);
        painter.drawText(segment, Qt::AlignCenter, titles_[i]);
    }
}

void SegmentedPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    for (int i = 0; i < titles_.size(); ++i) {
        if (!segmentRect(i).contains(event->position().toPoint())) continue;
        if (!isSegmentEnabled(i)) return;
        setCurrentIndex(i);
        emit chosen(i);
        return;
    }
}

void SegmentedPicker::keyPressEvent(QKeyEvent* event)
{
    const int step = event->key() == Qt::Key_Left ? -1 : event->key() == Qt::Key_Right ? 1 : 0;
    if (step == 0 || titles_.isEmpty()) return QWidget::keyPressEvent(event);
    const int next = std::clamp(current_ + step, 0, static_cast<int>(titles_.size()) - 1);
    if (!isSegmentEnabled(next)) return;
    setCurrentIndex(next);
    emit chosen(next);
}

}  // namespace vantrel
