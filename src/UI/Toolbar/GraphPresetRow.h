#pragma once

#include <QStyledItemDelegate>

namespace vantrel {

struct GraphPresetInfo;

// Draws one row of the preset list: a check mark in the accent colour for
// the active preset (a stack symbol for the others), the name with the day
// it was last changed on its right, and the graph's figures under them.
class GraphPresetRow : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // "3 nodes · 2 connections"
    static QString figures(const GraphPresetInfo& preset);

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

}  // namespace vantrel
