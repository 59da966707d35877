#include "UI/Toolbar/PresetListModel.h"

#include <QFileInfo>

#include <algorithm>

namespace vantrel {

void PresetListModel::setRows(std::vector<Row> rows)
{
    if (rows == rows_) return;
    const bool sameIds = std::equal(rows.begin(), rows.end(), rows_.begin(), rows_.end(),
                                    [](const Row& a, const Row& b) { return a.preset.id == b.preset.id; });
    if (sameIds) {
        rows_ = std::move(rows);
        emit dataChanged(index(0), index(rowCount() - 1));
        return;
    }
    beginResetModel();
    rows_ = std::move(rows);
    endResetModel();
}

int PresetListModel::rowOf(const QString& id) const
{
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].preset.id == id) return static_cast<int>(i);
    return -1;
}

int PresetListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant PresetListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const GraphPresetInfo& preset = rowAt(index.row()).preset;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: return preset.name;
    case Qt::ToolTipRole: return QFileInfo(preset.path).fileName();
    default: return {};
    }
}

}  // namespace vantrel
