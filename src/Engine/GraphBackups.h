#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// The rolling backups of "graph.json": a timestamped copy of the previous
// file before each save, the newest ten kept.
namespace GraphBackups {

inline constexpr int maxBackupFiles = 10;

// Copies `graphFile` (when it exists) into `backupFolder` as
// "graph-yyyyMMdd-HHmmss.json" in local time, then prunes. A second backup in
// the same second gets "-1", "-2", ... rather than failing. Returns the
// failure's description, or none.
std::optional<QString> backup(const QString& graphFile, const QString& backupFolder, const QDateTime& now);

// Deletes the oldest ".json" files beyond `maxBackupFiles` (by creation
// time, else modification time); a deletion that fails is skipped.
std::optional<QString> prune(const QString& backupFolder);

}  // namespace GraphBackups

}  // namespace vantrel
