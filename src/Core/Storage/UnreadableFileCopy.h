#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace vantrel {

// A document that could not be read is kept before anything replaces it:
// the user may still want what is in it, and the rolling backups that
// would hold it are pruned. It is kept beside itself as
// "<name>.unreadable-<yyyyMMdd-HHmmss>.<extension>".
namespace UnreadableFileCopy {

// The free name beside `path` that the file would be kept under at `now`.
QString pathFor(const QString& path, const QDateTime& now);

// Keeps the file at `path` under `copyPath`, or under the next free name
// when that has been taken meanwhile (`copyPath` then says which). A
// second name for the same file is made when the file system allows it:
// that takes no room, so a huge file or a full disk cannot stop it, and it
// works for a file nobody may read; otherwise the file is copied. Returns
// why it could not be kept; nothing may then replace the file.
std::optional<QString> keep(const QString& path, QString& copyPath);

}  // namespace UnreadableFileCopy

}  // namespace vantrel
