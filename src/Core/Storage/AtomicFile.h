#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace vantrel {

// Whole-file reads and writes. A write goes to a temporary file that then
// replaces the target, so a reader sees the old content or the new one and a
// failed write leaves the old file whole. Only regular files are read or
// replaced: a pipe would block the reader for ever, and a folder or device in
// a file's place is not ours to replace. A symbolic link to a regular file
// is followed; the link stays.
namespace AtomicFile {

enum class Folders { create, mustExist };

// Returns a readable description of what went wrong (the system's own
// reason, "No space left on device"), or none on success. Missing parent
// folders are created unless the caller says they must exist (a file the
// user placed through a dialog). The bytes are a view, so a text of
// megabytes is written where it was made rather than copied first.
std::optional<QString> write(const QString& path, QByteArrayView bytes, Folders folders = Folders::create);

// The bytes of a regular file, or none when it cannot be read or is larger
// than `maxBytes` (when given).
std::optional<QByteArray> read(const QString& path, std::optional<qint64> maxBytes = std::nullopt);

// Why `path` cannot be read or written as a file: it names a folder, a pipe,
// a socket or a device (links followed). None for a regular file and for a
// path where nothing is.
std::optional<QString> notARegularFile(const QString& path);

}  // namespace AtomicFile

}  // namespace vantrel
