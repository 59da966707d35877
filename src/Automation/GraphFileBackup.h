#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// The copy a graph patch keeps of the file it is about to replace, in the
// folder "Automation Backups" beside it. Backups are never pruned.
namespace GraphFileBackup {

inline constexpr const char* folderName = "Automation Backups";

// Copies the file (when it exists) as "<name without extension>-yyyyMMdd-
// HHmmss-SSS.json" with `now` in its own time zone; a name already taken
// (two patches within one millisecond) gets "-1", "-2", ... instead of
// failing. Returns the copy's path, none when there was no file; throws
// FileOperationError when the folder or the copy cannot be made.
std::optional<QString> makeIfNeeded(const QString& file, const QDateTime& now);

}  // namespace GraphFileBackup

}  // namespace vantrel
