#pragma once

#include "UI/Toolbar/GraphPresetInfo.h"

#include <QAbstractListModel>

#include <vector>

namespace vantrel {

// The rows of the preset list: the presets the browser shows, in their
// order, each with whether it is the active preset.
class PresetListModel : public QAbstractListModel {
    Q_OBJECT

public:
    struct Row {
        GraphPresetInfo preset;
        bool active = false;

        friend bool operator==(const Row&, const Row&) = default;
    };

    using QAbstractListModel::QAbstractListModel;

    // Resets the list only when other presets are shown or their order
    // changed, so that a click that changes the selection keeps the rows
    // (and a double click on them still counts).
    void setRows(std::vector<Row> rows);
    const Row& rowAt(int row) const { return rows_.at(static_cast<std::size_t>(row)); }
    // The row of the preset with the id; -1 when it is not shown.
    int rowOf(const QString& id) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    std::vector<Row> rows_;
};

}  // namespace vantrel
