#include "Engine/WorkingGraphKeeper.h"

#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"

#include <QCoreApplication>
#include <QDateTime>

#include <algorithm>

namespace vantrel {

WorkingGraphKeeper::WorkingGraphKeeper(GraphEngine& engine, Scheduler& scheduler,
                                       std::shared_ptr<WorkingGraphFile> file, Report report, QObject* parent)
    : QObject(parent), engine_(engine), scheduler_(scheduler), file_(std::move(file)), report_(std::move(report))
{
    // One writer, so writes land in the order they were made.
    writer_.setMaxThreadCount(1);
    connect(&engine_, &GraphEngine::graphChanged, this, &WorkingGraphKeeper::graphChanged);
}

WorkingGraphKeeper::~WorkingGraphKeeper()
{
    check_.cancel();
    writer_.waitForDone();
}

void WorkingGraphKeeper::graphChanged()
{
    const double now = scheduler_.now();
    changed_ = true;
    lastChange_ = now;
    if (firstUnwritten_) return;  // a check is on its way; it looks at the latest change
    firstUnwritten_ = now;
    scheduleCheck(quietPause);
}

void WorkingGraphKeeper::scheduleCheck(double delay)
{
    check_ = scheduler_.schedule(delay, this, [this] { checkDue(); });
}

void WorkingGraphKeeper::checkDue()
{
    if (!firstUnwritten_) return;
    const double due = std::min(lastChange_ + quietPause, *firstUnwritten_ + longestWait);
    const double now = scheduler_.now();
    // Timers fire to the millisecond: what is left below that is due.
    if (due - now > 0.001) {
        scheduleCheck(due - now);
        return;
    }
    startWrite();
}

void WorkingGraphKeeper::startWrite()
{
    firstUnwritten_.reset();
    if (writing_) {
        writeAfterCurrent_ = true;
        return;
    }
    changed_ = false;
    writing_ = true;
    // The copy is made here, on the main thread, where the graph lives.
    writer_.start([this, file = file_, graph = engine_.graph(), now = scheduler_.now(),
                   wallClock = QDateTime::currentDateTime()] {
        const WorkingGraphFile::Outcome outcome = file->write(graph, now, wallClock);
        QMetaObject::invokeMethod(this, [this, outcome] { written(outcome); }, Qt::QueuedConnection);
    });
}

void WorkingGraphKeeper::written(const WorkingGraphFile::Outcome& outcome)
{
    writing_ = false;
    // What failed to be written is tried again with the next change, and
    // at the end.
    if (outcome.failure) changed_ = true;
    report_(outcome);
    if (writeAfterCurrent_) {
        writeAfterCurrent_ = false;
        startWrite();
    }
}

std::optional<WorkingGraphFile::Outcome> WorkingGraphKeeper::saveNow(Write write)
{
    check_.cancel();
    firstUnwritten_.reset();
    writeAfterCurrent_ = false;
    writer_.waitForDone();
    // The outcome of the write that just ended, before this one's.
    QCoreApplication::sendPostedEvents(this, QEvent::MetaCall);
    writeAfterCurrent_ = false;
    if (!changed_ && write == Write::whenChanged) return std::nullopt;
    WorkingGraphFile::Outcome outcome = file_->write(engine_.graph(), scheduler_.now(), QDateTime::currentDateTime());
    changed_ = outcome.failure.has_value();
    return outcome;
}

}  // namespace vantrel
