#pragma once

#include "Core/Graph.h"
#include "Engine/FlowFileResult.h"
#include "Engine/WorkingGraphFile.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

namespace vantrel {

class GraphEngine;
class WorkingGraphKeeper;
struct VantrelPresetDocument;

// The engine's files: presets, the working graph in "graph.json" with its
// rolling backups, "Default.json", and CSV imports. Outcomes are published
// through the engine's state and one console line; loading and saving a
// preset also tell their caller what happened.
//
// The working graph is what the canvas holds; it is kept after every pause
// in editing and at every quit (`keepWorkingGraph`). Presets are the named
// graphs the user saves: only the user's save writes one.
class FlowPersistence {
public:
    // How the Petals a loaded preset carries meet the stored ones.
    enum class PetalPolicy {
        replace,     // opening a preset by hand: its Petals replace stored ones (after a backup)
        addMissing,  // restoring at start-up or reverting: Petals edited since the preset was saved stay
    };

    explicit FlowPersistence(GraphEngine& engine);
    ~FlowPersistence();

    QString graphFile() const;         // "graph.json" in the per-user folder
    QString defaultGraphFile() const;  // "Default.json"
    QString backupFolder() const;      // "Backups"

    FlowFileResult loadFlow(const QString& path, bool rememberAsLastLoaded,
                            PetalPolicy policy = PetalPolicy::replace);
    FlowFileResult saveFlow(const QString& path, bool rememberAsLastLoaded = false);
    // The last way to keep a canvas that graph.json cannot hold: a preset at
    // `path`, remembered, written at any size (see GraphEngine).
    FlowFileResult keepCanvasIn(const QString& path);
    // Writes the working graph now (an editing-only engine with a preset
    // saves that preset instead); when that works, the banner goes. The
    // saves after a pause in editing take away only their own failure.
    void save();
    void importPellorCSV(const QString& path);
    // Start-up: the remembered preset becomes the active one (its Petals
    // restored); the canvas shows the working graph, else that preset's
    // graph, else "Default.json".
    void loadAtStartUp();
    // Loads the active preset's file again; the canvas's changes go (one undo step).
    FlowFileResult revertToSaved();
    // A preset file was renamed: the active preset and the one remembered
    // for the next start follow it when they were that file.
    void presetMoved(const QString& from, const QString& to);
    // Undo or redo gives the canvas back to the preset at `path` (empty:
    // none), with its "Edited" state; the preset opened at the next start
    // follows. A preset whose file went meanwhile is not made active again.
    void restoreActivePreset(const QString& path, bool unsavedChanges);

    // From now on the working graph is written after each pause in editing.
    void keepWorkingGraph();
    // Writes the working graph now when it holds changes not yet written:
    // for quitting. Waits for a write under way. Returns why the canvas is
    // not kept (its last write failed, and this one too); none when it is.
    std::optional<QString> saveWorkingGraphNow();

private:
    // The graph in a bare graph file; none when it is missing or was not
    // read (`failure` then says why, unless there is no file at all).
    std::optional<Graph> readBareGraph(const QString& path, QString& failure, QByteArray* bytesRead = nullptr);
    void adoptBareGraph(Graph graph);
    // Whether a file whose `bytes` decode to `decoded` holds `graph`: the
    // same content (names, nodes and connections in their order, every
    // field), however the file is spaced or its keys ordered.
    static bool holdsGraph(const QByteArray& bytes, const Graph& decoded, const Graph& graph);
    // "graph.json" is there but cannot be read: said in the log and the
    // banner, with what becomes of the file.
    void graphUnreadable(const QString& reason);
    // A preset is there but cannot be read; `outcome` says what is shown instead.
    void presetUnreadable(const QString& path, const QString& reason, const QString& outcome);
    FlowFileResult writeFlow(const QString& path, qint64 maxBytes);
    // The graph alone, compact, by the user's save: "graph.json" (with its
    // backups) and "Default.json", which start-up reads as bare graphs.
    FlowFileResult saveBareGraph(const QString& path);
    WorkingGraphFile::Outcome writeWorkingGraph();
    void workingGraphWritten(const WorkingGraphFile::Outcome& outcome);
    void noteKeptAside(const WorkingGraphFile::Outcome& outcome);
    static bool isSameFile(const QString& a, const QString& b);
    void adoptLoadedGraph(Graph graph, const QString& path, bool rememberAsLastLoaded);
    void remember(const QString& path);
    void saveFailed(const QString& message);
    void postSaveConfirmation(const QString& destinationLabel);

    GraphEngine& engine_;
    std::shared_ptr<WorkingGraphFile> workingFile_;
    std::unique_ptr<WorkingGraphKeeper> keeper_;
    // The banner text of the last failed write of the working graph, which
    // the next write that works takes away again.
    std::optional<QString> workingGraphFailure_;
    // The unreadable "graph.json" found at start is left as it is (not a
    // file, or not to be copied): its banner says the work is not kept.
    bool graphLeftAlone_ = false;
};

}  // namespace vantrel
