#pragma once

#include "UI/Toolbar/GraphPresetInfo.h"

#include <QString>

#include <optional>
#include <vector>

namespace vantrel {

class GraphEngine;

// The order of the preset browser's list.
enum class PresetSort { recent, name };

// Both orders in menu order, and their titles ("Recently Modified", "Name").
inline constexpr PresetSort allPresetSorts[] = {PresetSort::recent, PresetSort::name};
QString presetSortTitle(PresetSort sort);

// The presets folder as the browser shows it: every preset file, the search
// and sort over them, the selection and which preset is active. Everything
// is read again on each refresh; the search and sort are applied on each use.
class PresetCatalogue {
public:
    explicit PresetCatalogue(const GraphEngine& engine);

    // "Presets" in the per-user data folder; made when missing (a folder
    // that cannot be made lists as empty).
    static QString presetsDirectory();
    // The file of a (trimmed, accepted) preset name.
    static QString fileOf(const QString& name);

    // Lists the folder again. With `selectActive`, the active preset becomes
    // the selection when it is listed; an empty selection then falls back
    // to the first shown preset.
    void refreshPresets(bool selectActive);

    // Every listed preset, in folder order.
    const std::vector<GraphPresetInfo>& presets() const { return presets_; }
    // The presets the list shows: searched, then sorted (stable).
    std::vector<GraphPresetInfo> filteredPresets() const;
    // The selected preset when the list shows it.
    std::optional<GraphPresetInfo> selected() const;
    // Whether the preset is the one the engine last loaded or saved.
    bool isActive(const GraphPresetInfo& preset) const;
    // The listed preset (searched or not) stored at the path.
    std::optional<GraphPresetInfo> listedAt(const QString& path) const;

    const std::optional<QString>& selectedID() const { return selectedID_; }
    void setSelectedID(std::optional<QString> id) { selectedID_ = std::move(id); }
    const QString& query() const { return query_; }
    void setQuery(QString query) { query_ = std::move(query); }
    PresetSort sort() const { return sort_; }
    void setSort(PresetSort sort) { sort_ = sort; }

private:
    const GraphEngine& engine_;
    std::vector<GraphPresetInfo> presets_;
    std::optional<QString> selectedID_;
    QString query_;
    PresetSort sort_ = PresetSort::recent;
};

}  // namespace vantrel
