#include "Engine/WorkingGraphFile.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UnreadableFileCopy.h"
#include "Engine/GraphBackups.h"

#include <QFileInfo>

#include <new>
#include <stdexcept>

namespace vantrel {

WorkingGraphFile::WorkingGraphFile(QString path, QString backupFolder)
    : path_(std::move(path)), backupFolder_(std::move(backupFolder))
{
}

void WorkingGraphFile::keepAsideBeforeReplacing(QString copyPath)
{
    const std::lock_guard lock(mutex_);
    unreadableCopy_ = std::move(copyPath);
}

std::optional<QString> WorkingGraphFile::keepOrBackUp(double now, const QDateTime& wallClock, Outcome& outcome)
{
    // A path that is not a file is neither copied nor replaced: the write
    // below says why.
    if (unreadableCopy_ && !AtomicFile::notARegularFile(path_)) {
        QString copy = *unreadableCopy_;
        if (auto failure = UnreadableFileCopy::keep(path_, copy))
            return QStringLiteral("could not keep a copy of the unreadable %1: %2")
                .arg(QFileInfo(path_).fileName(), *failure);
        unreadableCopy_.reset();
        outcome.keptAside = copy;
        lastBackup_ = now;
        return std::nullopt;
    }
    if (lastBackup_ && now - *lastBackup_ < backupInterval) return std::nullopt;
    if (auto failure = GraphBackups::backup(path_, backupFolder_, wallClock)) return failure;
    // Also when there was nothing to back up: the first file of a run is
    // backed up by the next run, or once the interval has passed.
    lastBackup_ = now;
    return std::nullopt;
}

WorkingGraphFile::Outcome WorkingGraphFile::write(const Graph& graph, double now, const QDateTime& wallClock)
{
    Outcome outcome;
    std::string text;
    try {
        text = json::writeDocument(graph);
    } catch (const json::EncodeError& error) {
        outcome.failure = QString::fromStdString(error.what());
        return outcome;
    } catch (const std::bad_alloc&) {
        outcome.failure = QStringLiteral("there is not enough memory to write the graph");
        return outcome;
    } catch (const std::length_error&) {
        outcome.failure = QStringLiteral("there is not enough memory to write the graph");
        return outcome;
    }
    // A graph the next start could not read replaces nothing, and is not
    // worth a backup of the one it would have replaced.
    if (auto tooLarge = AtomicFile::tooLargeToWrite(path_, static_cast<qint64>(text.size()))) {
        outcome.failure = tooLarge;
        return outcome;
    }
    const std::lock_guard lock(mutex_);
    if (auto failure = keepOrBackUp(now, wallClock, outcome)) {
        outcome.failure = failure;
        return outcome;
    }
    outcome.failure = AtomicFile::writeWorkingFile(path_, text);
    return outcome;
}

}  // namespace vantrel
