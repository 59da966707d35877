#include "UI/Toolbar/PresetBrowserModel.h"

#include "Engine/GraphEngine.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"
#include "UI/Toolbar/PresetName.h"

#include <QFile>
#include <QPointer>
#include <QFileInfo>

namespace vantrel {

PresetBrowserModel::PresetBrowserModel(GraphEngine& engine, QObject* parent)
    : QObject(parent), engine_(engine), catalogue_(engine)
{
    connect(&engine_, &GraphEngine::activePresetChanged, this, &PresetBrowserModel::changed);
}

void PresetBrowserModel::refreshPresets(bool selectActive)
{
    catalogue_.refreshPresets(selectActive);
    emit changed();
}

void PresetBrowserModel::select(std::optional<QString> id)
{
    if (catalogue_.selectedID() == id) return;
    catalogue_.setSelectedID(std::move(id));
    emit changed();
}

void PresetBrowserModel::setQuery(const QString& query)
{
    if (catalogue_.query() == query) return;
    catalogue_.setQuery(query);
    emit changed();
}

void PresetBrowserModel::setSort(PresetSort sort)
{
    if (catalogue_.sort() == sort) return;
    catalogue_.setSort(sort);
    emit changed();
}

void PresetBrowserModel::report(QString line)
{
    message_ = std::move(line);
    emit messageChanged();
}

bool PresetBrowserModel::refuseName(const QString& name)
{
    const auto refusal = PresetName::refusal(name);
    if (refusal) report(*refusal);
    return refusal.has_value();
}

QString PresetBrowserModel::proposedSaveName() const
{
    const QString name = QString::fromStdString(engine_.graph().name);
    return name == QLatin1String(Graph::defaultName.data(), Graph::defaultName.size()) ? QString() : name;
}

bool PresetBrowserModel::open(const GraphPresetInfo& preset)
{
    const FlowFileResult result = engine_.loadFlow(preset.path, true);
    if (!result) {
        report(QStringLiteral("Could not open preset: ") + *result.failure);
        // The file may have gone or changed since it was listed.
        refreshPresets(false);
        return false;
    }
    select(preset.id);
    report(QStringLiteral("Opened ") + preset.name);
    return true;
}

PresetBrowserModel::SaveStep PresetBrowserModel::saveNewPreset(const QString& typed)
{
    const QString name = PresetName::trimmed(typed);
    if (refuseName(name)) return SaveStep::stayOpen;
    const QString path = PresetCatalogue::fileOf(name);

    if (QFileInfo::exists(path)) {
        overwriteCandidate_ = catalogue_.listedAt(path);
        if (!overwriteCandidate_) {
            report(QStringLiteral("A preset with that name already exists but could not be read."));
            return SaveStep::stayOpen;
        }
        select(overwriteCandidate_->id);
        return SaveStep::confirmOverwrite;
    }

    // Saved as a preset, it is the active one, also at the next start.
    const FlowFileResult result = engine_.saveFlow(path, true);
    if (!result) {
        report(QStringLiteral("Could not save preset: ") + *result.failure);
        return SaveStep::stayOpen;
    }
    refreshPresets(true);
    report(QStringLiteral("Saved ") + name);
    return SaveStep::close;
}

bool PresetBrowserModel::overwrite(const GraphPresetInfo& preset)
{
    const FlowFileResult result = engine_.saveFlow(preset.path, true);
    if (!result) {
        report(QStringLiteral("Could not save preset: ") + *result.failure);
        return false;
    }
    refreshPresets(true);
    report(QStringLiteral("Updated ") + preset.name);
    return true;
}

bool PresetBrowserModel::renameSelected(const QString& typed)
{
    const auto preset = catalogue_.selected();
    if (!preset) return false;
    const QString name = PresetName::trimmed(typed);
    if (refuseName(name)) return false;
    const QString path = PresetCatalogue::fileOf(name);
    if (GraphPresetInfo::standardized(path) == GraphPresetInfo::standardized(preset->path)) return true;
    if (QFileInfo::exists(path)) {
        report(QStringLiteral("A graph preset named %1 already exists.").arg(name));
        return false;
    }
    QFile file(preset->path);
    if (!file.rename(path)) {
        report(QStringLiteral("Could not rename preset: ") + file.errorString());
        return false;
    }
    // The active preset and the one opened at the next start follow the
    // file, so the next save never re-creates the old name.
    engine_.presetMoved(preset->path, path);
    catalogue_.refreshPresets(false);
    catalogue_.setSelectedID(GraphPresetInfo::standardized(path));
    emit changed();
    report(QStringLiteral("Renamed to ") + name);
    return true;
}

void PresetBrowserModel::duplicate(const GraphPresetInfo& preset)
{
    const QString base = preset.name + QStringLiteral(" Copy");
    QString candidate = base;
    for (int counter = 2; QFileInfo::exists(PresetCatalogue::fileOf(candidate)); ++counter)
        candidate = base + QLatin1Char(' ') + QString::number(counter);
    const QString path = PresetCatalogue::fileOf(candidate);

    QFile file(preset.path);
    if (!file.copy(path)) {
        report(QStringLiteral("Could not duplicate preset: ") + file.errorString());
        return;
    }
    catalogue_.refreshPresets(false);
    catalogue_.setSelectedID(GraphPresetInfo::standardized(path));
    emit changed();
    report(QStringLiteral("Duplicated as ") + candidate);
}

void PresetBrowserModel::moveToTrash(const GraphPresetInfo& preset)
{
    QFile file(preset.path);
    if (!file.moveToTrash()) {
        report(QStringLiteral("Could not move preset to Trash: ") + file.errorString());
        return;
    }
    if (catalogue_.selectedID() == preset.id) catalogue_.setSelectedID(std::nullopt);
    if (catalogue_.isActive(preset)) engine_.clearActivePreset();
    refreshPresets(false);
    report(QStringLiteral("Moved %1 to the Trash").arg(preset.name));
}

void PresetBrowserModel::reveal(const GraphPresetInfo& preset)
{
    // The answer may come after the browser closed.
    Platform::urlOpener().revealItem(preset.path, [self = QPointer<PresetBrowserModel>(this), name = preset.name](bool shown) {
        if (!shown && self)
            self->report(QStringLiteral("Could not reveal %1: no file manager answered and no application opens its folder")
                             .arg(name));
    });
}

}  // namespace vantrel
