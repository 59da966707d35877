#pragma once

#include "UI/Toolbar/PresetCatalogue.h"

#include <QObject>

#include <optional>

namespace vantrel {

class GraphEngine;

// What the preset browser shows and does, apart from its widgets: the
// catalogue of the presets folder and the actions on it (open, save new,
// overwrite, rename, duplicate, reveal, move to the trash). Each action
// leaves its report in `message`, one line that the next report replaces.
// File work runs synchronously on the caller's (main) thread.
class PresetBrowserModel : public QObject {
    Q_OBJECT

public:
    // What the save dialog does once a name was handed in.
    enum class SaveStep {
        close,             // saved
        stayOpen,          // refused or failed; `message` says why
        confirmOverwrite,  // a listed preset has the name: ask first (`overwriteCandidate`)
    };

    explicit PresetBrowserModel(GraphEngine& engine, QObject* parent = nullptr);

    PresetCatalogue& catalogue() { return catalogue_; }
    const PresetCatalogue& catalogue() const { return catalogue_; }
    GraphEngine& engine() const { return engine_; }
    const std::optional<QString>& message() const { return message_; }

    // Catalogue changes that views follow.
    void refreshPresets(bool selectActive);
    void select(std::optional<QString> id);
    void setQuery(const QString& query);
    void setSort(PresetSort sort);

    // The name the header's save request proposes: the graph's name, or
    // nothing for a graph that was never named.
    QString proposedSaveName() const;

    // Loads the preset into the engine and remembers it for the next start.
    // Returns whether it opened (the browser then closes).
    bool open(const GraphPresetInfo& preset);
    // Saves the engine's graph as a new preset named `typed` (trimmed).
    SaveStep saveNewPreset(const QString& typed);
    // The listed preset a save found under its name.
    const std::optional<GraphPresetInfo>& overwriteCandidate() const { return overwriteCandidate_; }
    // Writes the engine's graph over the preset; returns whether it did.
    bool overwrite(const GraphPresetInfo& preset);
    // Renames the selected preset; returns whether the rename dialog closes.
    bool renameSelected(const QString& typed);
    void duplicate(const GraphPresetInfo& preset);
    void moveToTrash(const GraphPresetInfo& preset);
    // Shows the file in the desktop's file manager, else its folder;
    // reports only when neither could be shown.
    void reveal(const GraphPresetInfo& preset);

signals:
    // The list, the selection, the search, the sort or the active preset changed.
    void changed();
    void messageChanged();

private:
    void report(QString line);
    // Reports why a typed name cannot be used; false when it can.
    bool refuseName(const QString& name);

    GraphEngine& engine_;
    PresetCatalogue catalogue_;
    std::optional<QString> message_;
    std::optional<GraphPresetInfo> overwriteCandidate_;
};

}  // namespace vantrel
