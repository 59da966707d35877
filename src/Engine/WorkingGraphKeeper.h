#pragma once

#include "Engine/WorkingGraphFile.h"
#include "Platform/Time/ScheduledTask.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

class GraphEngine;
class Scheduler;

// Keeps the live engine's graph in "graph.json" as it changes: a short
// pause after the last change (a drag is a few writes, not one per step),
// and never longer than `longestWait` after the first change not yet
// written. One write at a time: a change whose pause ends while a write is
// under way is written as soon as that write ends, so ending Vantrel by any
// means loses at most the pause and two writes' time of edits. The file is
// written on a thread of its own: a slow disk never holds up the main
// thread, where input turns into actions.
class WorkingGraphKeeper : public QObject {
    Q_OBJECT

public:
    static constexpr double quietPause = 0.3;
    static constexpr double longestWait = 0.8;

    using Report = std::function<void(const WorkingGraphFile::Outcome&)>;

    // `report` hears every write's outcome, on the main thread.
    WorkingGraphKeeper(GraphEngine& engine, Scheduler& scheduler, std::shared_ptr<WorkingGraphFile> file,
                       Report report, QObject* parent = nullptr);
    // Waits for a write under way; writes nothing more.
    ~WorkingGraphKeeper() override;

    enum class Write { whenChanged, always };

    // Whether a write is under way (its outcome not reported yet).
    bool isWriting() const { return writing_; }
    // Writes now, on the calling (main) thread, once a write under way has
    // ended (its outcome is reported first): for quitting, and for a save
    // the user asked for. Returns the outcome of this write; none when the
    // file already holds the graph and `Write::whenChanged` was asked.
    std::optional<WorkingGraphFile::Outcome> saveNow(Write write);

private:
    void graphChanged();
    void checkDue();
    void startWrite();
    void written(const WorkingGraphFile::Outcome& outcome);
    void scheduleCheck(double delay);

    GraphEngine& engine_;
    Scheduler& scheduler_;
    std::shared_ptr<WorkingGraphFile> file_;
    Report report_;
    QThreadPool writer_;
    ScheduledTask check_;
    bool changed_ = false;           // changes not handed to a write
    bool writing_ = false;           // a write is under way
    bool writeAfterCurrent_ = false;
    double lastChange_ = 0;
    std::optional<double> firstUnwritten_;
};

}  // namespace vantrel
