#include "UI/Toolbar/PresetCatalogue.h"

#include "Core/Storage/AppPaths.h"
#include "Engine/GraphEngine.h"

#include <QCollator>
#include <QDir>

#include <algorithm>

namespace vantrel {

QString presetSortTitle(PresetSort sort)
{
    return sort == PresetSort::recent ? QStringLiteral("Recently Modified") : QStringLiteral("Name");
}

PresetCatalogue::PresetCatalogue(const GraphEngine& engine) : engine_(engine) {}

QString PresetCatalogue::presetsDirectory()
{
    const QString folder = AppPaths::supportSubdirectory(QStringLiteral("Presets"));
    QDir().mkpath(folder);
    return folder;
}

QString PresetCatalogue::fileOf(const QString& name)
{
    return QDir(presetsDirectory()).filePath(name + QStringLiteral(".json"));
}

void PresetCatalogue::refreshPresets(bool selectActive)
{
    // Files directly in the folder, hidden ones left out, in name order so
    // that presets the sort calls equal keep one order from refresh to refresh.
    const QFileInfoList entries = QDir(presetsDirectory()).entryInfoList(QDir::Files, QDir::Name);
    presets_.clear();
    for (const QFileInfo& entry : entries) {
        if (entry.suffix().toLower() != QLatin1String("json")) continue;
        if (auto info = GraphPresetInfo::fromFile(entry.filePath())) presets_.push_back(std::move(*info));
    }

    if (selectActive) {
        const auto active = std::find_if(presets_.begin(), presets_.end(),
                                         [this](const GraphPresetInfo& p) { return isActive(p); });
        if (active != presets_.end()) selectedID_ = active->id;
    }
    if (!selectedID_) {
        const auto shown = filteredPresets();
        if (!shown.empty()) selectedID_ = shown.front().id;
    }
}

std::vector<GraphPresetInfo> PresetCatalogue::filteredPresets() const
{
    const QString needle = query_.trimmed();
    std::vector<GraphPresetInfo> shown;
    for (const GraphPresetInfo& p : presets_)
        if (needle.isEmpty() || p.name.contains(needle, Qt::CaseInsensitive)
            || p.graphName.contains(needle, Qt::CaseInsensitive))
            shown.push_back(p);

    if (sort_ == PresetSort::recent) {
        std::stable_sort(shown.begin(), shown.end(), [](const GraphPresetInfo& a, const GraphPresetInfo& b) {
            return a.modifiedDate > b.modifiedDate;
        });
    } else {
        QCollator collator;  // the user's locale
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(shown.begin(), shown.end(), [&collator](const GraphPresetInfo& a, const GraphPresetInfo& b) {
            return collator.compare(a.name, b.name) < 0;
        });
    }
    return shown;
}

std::optional<GraphPresetInfo> PresetCatalogue::selected() const
{
    if (!selectedID_) return std::nullopt;
    for (GraphPresetInfo& p : filteredPresets())
        if (p.id == *selectedID_) return std::move(p);
    return std::nullopt;
}

bool PresetCatalogue::isActive(const GraphPresetInfo& preset) const
{
    const QString& active = engine_.activePresetPath();
    return !active.isEmpty() && GraphPresetInfo::standardized(active) == GraphPresetInfo::standardized(preset.path);
}

std::optional<GraphPresetInfo> PresetCatalogue::listedAt(const QString& path) const
{
    const QString id = GraphPresetInfo::standardized(path);
    for (const GraphPresetInfo& p : presets_)
        if (GraphPresetInfo::standardized(p.path) == id) return p;
    return std::nullopt;
}

}  // namespace vantrel
