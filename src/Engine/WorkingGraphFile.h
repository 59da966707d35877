#pragma once

#include "Core/Graph.h"

#include <QDateTime>
#include <QString>

#include <mutex>
#include <optional>

namespace vantrel {

// "graph.json" in the per-user folder: the working graph, what the canvas
// holds, kept there so that no way of ending Vantrel loses it. Written whole
// and atomically, as a compact bare graph; one write at a time, from any
// thread.
//
// Its rolling backups hold earlier working graphs. Saves come often (after
// each pause in editing), so a backup is not made before every one: the
// first write of a run backs up the file the last run left, later writes
// back it up again once `backupInterval` has passed since. The ten backups
// thus reach back over the last sessions instead of the last seconds.
class WorkingGraphFile {
public:
    static constexpr double backupInterval = 10 * 60;

    struct Outcome {
        std::optional<QString> failure;    // why the graph was not written
        std::optional<QString> keptAside;  // where the unreadable file found at start was set aside
    };

    WorkingGraphFile(QString path, QString backupFolder);
    virtual ~WorkingGraphFile() = default;

    const QString& path() const { return path_; }
    const QString& backupFolder() const { return backupFolder_; }

    // The file could not be read at start: before a write replaces it, it
    // is kept as `copyPath` (or the next free name) instead of backed up.
    void keepAsideBeforeReplacing(QString copyPath);

    // `now` is on the scheduler's clock (for the backup interval);
    // `wallClock` names a backup. Virtual so that a test can hold a write
    // under way while the graph changes (what the keeper then does is what
    // a crash may lose).
    virtual Outcome write(const Graph& graph, double now, const QDateTime& wallClock);

private:
    std::optional<QString> keepOrBackUp(double now, const QDateTime& wallClock, Outcome& outcome);

    const QString path_;
    const QString backupFolder_;
    std::mutex mutex_;
    std::optional<QString> unreadableCopy_;
    std::optional<double> lastBackup_;
};

}  // namespace vantrel
