#pragma once

#include "Engine/FlowFileResult.h"

#include <QString>

#include <optional>

namespace vantrel {

class GraphEngine;
class Graph;
struct VantrelPresetDocument;

// The engine's files: presets, "graph.json" with its rolling backups,
// "Default.json", and CSV imports. Outcomes are published through the
// engine's state and one console line; loading and saving a preset also
// tell their caller what happened.
class FlowPersistence {
public:
    // How the Petals a loaded preset carries meet the stored ones.
    enum class PetalPolicy {
        replace,     // opening a preset by hand: its Petals replace stored ones (after a backup)
        addMissing,  // restoring at start-up: Petals edited since the preset was saved stay
    };

    explicit FlowPersistence(GraphEngine& engine);

    QString graphFile() const;         // "graph.json" in the per-user folder
    QString defaultGraphFile() const;  // "Default.json"
    QString backupFolder() const;      // "Backups"

    FlowFileResult loadFlow(const QString& path, bool rememberAsLastLoaded,
                            PetalPolicy policy = PetalPolicy::replace);
    FlowFileResult saveFlow(const QString& path);
    void save();
    void importPellorCSV(const QString& path);
    // Start-up: the remembered preset, else "graph.json", else "Default.json".
    void loadAtStartUp();
    // A preset file was renamed: the active preset and the one remembered
    // for the next start follow it when they were that file.
    void presetMoved(const QString& from, const QString& to);

private:
    // False when the graph was not loaded; `failure` then says why, unless
    // there is no file at all.
    bool loadBareGraph(const QString& path, QString& failure);
    // "graph.json" is there but cannot be read: said in the log and the
    // banner, and kept beside itself before the first save replaces it.
    void graphUnreadable(const QString& reason);
    std::optional<QString> keepUnreadableGraph();
    // The graph alone, compact: "graph.json" (with its backups) and
    // "Default.json", which start-up reads as bare graphs.
    FlowFileResult saveBareGraph(const QString& path);
    static bool isSameFile(const QString& a, const QString& b);
    void adoptLoadedGraph(Graph graph, const QString& path, bool rememberAsLastLoaded);
    void saveFailed(const QString& message);
    void postSaveConfirmation(const QString& destinationLabel);

    GraphEngine& engine_;
    // Where "graph.json" is to be kept while it is the unreadable file found
    // at start-up.
    std::optional<QString> unreadableGraphCopy_;
};

}  // namespace vantrel
