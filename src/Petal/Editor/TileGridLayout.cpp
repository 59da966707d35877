#include "Petal/Editor/TileGridLayout.h"

#include <QWidget>

#include <algorithm>
#include <cmath>

namespace vantrel {

TileGridLayout::TileGridLayout(int minimumColumnWidth, int spacing, int columns, QWidget* parent)
    : QLayout(parent), minimumColumnWidth_(minimumColumnWidth), spacing_(spacing), columns_(columns)
{
    setContentsMargins(0, 0, 0, 0);
}

TileGridLayout::~TileGridLayout()
{
    while (QLayoutItem* item = takeAt(0)) delete item;
}

int TileGridLayout::columnCount(int width) const
{
    if (columns_ > 0) return columns_;
    return std::max(1, (width + spacing_) / (minimumColumnWidth_ + spacing_));
}

void TileGridLayout::addItem(QLayoutItem* item)
{
    items_.append(item);
    invalidate();
}

QLayoutItem* TileGridLayout::itemAt(int index) const
{
    return index >= 0 && index < items_.size() ? items_[index] : nullptr;
}

QLayoutItem* TileGridLayout::takeAt(int index)
{
    if (index < 0 || index >= items_.size()) return nullptr;
    QLayoutItem* item = items_.takeAt(index);
    invalidate();
    return item;
}

int TileGridLayout::heightForWidth(int width) const
{
    const QMargins m = contentsMargins();
    return arrange(QRect(0, 0, width - m.left() - m.right(), 0), false) + m.top() + m.bottom();
}

QSize TileGridLayout::minimumSize() const
{
    // The height comes from heightForWidth; a minimum worked out at the
    // least width (one column of every tile) would hold the grid that tall
    // at any width.
    const int columns = columns_ > 0 ? columns_ : 1;
    const int width = columns * minimumColumnWidth_ + (columns - 1) * spacing_;
    int tallest = 0;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) tallest = std::max(tallest, item->minimumSize().height());
    const QMargins m = contentsMargins();
    return {width + m.left() + m.right(), tallest + m.top() + m.bottom()};
}

QSize TileGridLayout::sizeHint() const
{
    // Two columns of the least width, or the fixed columns.
    const int columns = columns_ > 0 ? columns_ : 2;
    const QMargins m = contentsMargins();
    const int width = columns * minimumColumnWidth_ + (columns - 1) * spacing_ + m.left() + m.right();
    return {width, heightForWidth(width)};
}

void TileGridLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect.marginsRemoved(contentsMargins()), true);
}

int TileGridLayout::arrange(const QRect& rect, bool place) const
{
    QList<QLayoutItem*> shown;
    for (QLayoutItem* item : items_)
        if (!item->isEmpty()) shown.append(item);
    if (shown.isEmpty()) return 0;

    const int columns = columnCount(rect.width());
    const double columnWidth = std::max(0.0, (rect.width() - (columns - 1) * spacing_) / double(columns));
    const auto columnLeft = [&](int column) {
        return rect.x() + static_cast<int>(std::lround(column * (columnWidth + spacing_)));
    };
    int y = rect.y();
    for (qsizetype first = 0; first < shown.size(); first += columns) {
        const qsizetype last = std::min<qsizetype>(first + columns, shown.size());
        int rowHeight = 0;
        for (qsizetype i = first; i < last; ++i) {
            const int column = static_cast<int>(i - first);
            const int width = columnLeft(column + 1) - spacing_ - columnLeft(column);
            QLayoutItem* item = shown[i];
            rowHeight = std::max(rowHeight, item->hasHeightForWidth() ? item->heightForWidth(width)
                                                                      : item->sizeHint().height());
        }
        if (place) {
            for (qsizetype i = first; i < last; ++i) {
                const int column = static_cast<int>(i - first);
                const int left = columnLeft(column);
                shown[i]->setGeometry(QRect(left, y, columnLeft(column + 1) - spacing_ - left, rowHeight));
            }
        }
        y += rowHeight + spacing_;
    }
    return y - spacing_ - rect.y();
}

}  // namespace vantrel
