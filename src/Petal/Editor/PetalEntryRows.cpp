#include "Petal/Editor/PetalEntryRows.h"

#include "Petal/Editor/PetalEditorStyle.h"
#include "UI/Icons/SymbolIcon.h"
#include "UI/ThemeObserver.h"
#include "UI/ThemedMenuPalette.h"
#include "UI/VTTheme.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace vantrel {

PetalEntryRows::PetalEntryRows(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("entries"));
    setAccessibleName(QStringLiteral("Actions"));
    setMouseTracking(true);
    // Fills the list's frame, however few rows there are.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    observeTheme(this);
}

void PetalEntryRows::showRows(std::vector<Row> rows, std::optional<Uuid> checked)
{
    const bool sameCount = rows.size() == rows_.size();
    rows_ = std::move(rows);
    checked_ = checked;
    if (!sameCount) {
        hovered_ = -1;
        setMinimumHeight(sizeHint().height());
        updateGeometry();
    }
    update();
}

QRect PetalEntryRows::rowRect(int index) const
{
    return {inset, inset + index * rowHeight, width() - 2 * inset, rowHeight};
}

QSize PetalEntryRows::sizeHint() const
{
    return {280, 2 * inset + static_cast<int>(rows_.size()) * rowHeight};
}

int PetalEntryRows::rowAt(QPoint point) const
{
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i)
        if (rowRect(i).contains(point)) return i;
    return -1;
}

int PetalEntryRows::gapAt(QPoint point) const
{
    const int gap = (point.y() - inset + rowHeight / 2) / rowHeight;
    return std::clamp(gap, 0, static_cast<int>(rows_.size()));
}

void PetalEntryRows::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath frame;
    frame.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 8, 8);
    painter.fillPath(frame, VTTheme::withOpacity(VTTheme::bg(), 0.45));
    painter.strokePath(frame, QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.7), 1));
    const QFont nameFont = PetalEditorStyle::body();
    const QFont summaryFont = PetalEditorStyle::caption2();
    for (int i = 0; i < static_cast<int>(rows_.size()); ++i) {
        const Row& row = rows_[static_cast<std::size_t>(i)];
        const QRect r = rowRect(i);
        const bool checked = checked_ && *checked_ == row.id;
        if (checked || i == hovered_ || (dragging_ && i == pressed_)) {
            QPainterPath shape;
            shape.addRoundedRect(QRectF(r).adjusted(0, 1, 0, -1), 7, 7);
            painter.fillPath(shape, checked ? VTTheme::withOpacity(VTTheme::accent(), 0.16)
                                            : VTTheme::withOpacity(VTTheme::textMain(), 0.06));
        }
        if (i > 0 && !checked && !(checked_ && i > 0 && rows_[static_cast<std::size_t>(i - 1)].id == *checked_)) {
            painter.setPen(QPen(VTTheme::withOpacity(VTTheme::borderSubtle(), 0.6), 1));
            painter.drawLine(QPointF(r.left() + 34, r.top() + 0.5), QPointF(r.right() - 8, r.top() + 0.5));
        }
        SymbolIcon::paint(painter, QRectF(r.left() + 8, r.top(), 16, r.height()), row.symbolName,
                          VTTheme::textMuted(), 14);
        const int textLeft = r.left() + 8 + 16 + 8;
        const int textRight = r.right() - (checked ? 34 : 10);
        const QFontMetrics nameMetrics(nameFont);
        const QFontMetrics summaryMetrics(summaryFont);
        const int block = nameMetrics.height() + 2 + summaryMetrics.height();
        const int top = r.top() + (r.height() - block) / 2;
        painter.setFont(nameFont);
        painter.setPen(VTTheme::textMain());
        painter.drawText(QRect(textLeft, top, textRight - textLeft, nameMetrics.height()), Qt::AlignLeft | Qt::AlignVCenter,
                         nameMetrics.elidedText(row.name, Qt::ElideRight, textRight - textLeft));
        painter.setFont(summaryFont);
        painter.setPen(VTTheme::textMuted());
        painter.drawText(QRect(textLeft, top + nameMetrics.height() + 2, textRight - textLeft, summaryMetrics.height()),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         summaryMetrics.elidedText(row.summary, Qt::ElideRight, textRight - textLeft));
        if (checked)
            SymbolIcon::paint(painter, QRectF(r.right() - 30, r.top(), 22, r.height()), "checkmark.circle.fill",
                              VTTheme::accent(), 16);
    }
    if (dragging_ && dropGap_ >= 0) {
        const int y = inset + dropGap_ * rowHeight;
        painter.setPen(QPen(VTTheme::accent(), 2));
        painter.drawLine(QPointF(inset + 4, y), QPointF(width() - inset - 4, y));
    }
}

void PetalEntryRows::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    pressed_ = rowAt(event->position().toPoint());
    pressPoint_ = event->position().toPoint();
    dragging_ = false;
}

void PetalEntryRows::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (pressed_ >= 0 && (event->buttons() & Qt::LeftButton)) {
        if (!dragging_ && (at - pressPoint_).manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
        if (dragging_) {
            dropGap_ = gapAt(at);
            setCursor(Qt::ClosedHandCursor);
            update();
        }
        return;
    }
    const int over = rowAt(at);
    if (over != hovered_) {
        hovered_ = over;
        update();
    }
}

void PetalEntryRows::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) return QWidget::mouseReleaseEvent(event);
    const int pressed = std::exchange(pressed_, -1);
    const bool dragged = std::exchange(dragging_, false);
    const int gap = std::exchange(dropGap_, -1);
    unsetCursor();
    update();
    if (pressed < 0 || pressed >= static_cast<int>(rows_.size())) return;
    if (dragged) {
        // Dropping a row just before or after itself leaves it where it is.
        if (gap != pressed && gap != pressed + 1) emit moveRequested(pressed, gap);
        return;
    }
    if (rowAt(event->position().toPoint()) == pressed) emit rowClicked(rows_[static_cast<std::size_t>(pressed)].id);
}

void PetalEntryRows::leaveEvent(QEvent*)
{
    hovered_ = -1;
    update();
}

void PetalEntryRows::contextMenuEvent(QContextMenuEvent* event)
{
    const int row = rowAt(event->pos());
    if (row < 0) return;
    const Uuid entry = rows_[static_cast<std::size_t>(row)].id;
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setPalette(themedMenuPalette(menu->palette()));
    menu->addAction(QStringLiteral("Delete"), this, [this, entry] { emit deleteRequested(entry); });
    menu->popup(event->globalPos());
}

}  // namespace vantrel
