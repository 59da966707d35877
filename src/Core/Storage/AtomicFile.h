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
// is followed; the link stays. A regular file this process may not write
// (the user made it read-only, or it is another user's) is the user's
// decision and is kept as it is: the write is refused and says so. Only
// Vantrel's own working files (writeWorkingFile) are replaced all the same.
namespace AtomicFile {

// The most a document may have to be read. The largest real documents are
// presets: one of 10,000 nodes, the largest graph the canvas is built for,
// is about 6 MB. Ten times that still reads in well under a second; a file
// of hundreds of megabytes would hold start-up for a minute and its decoded
// form could need gigabytes, and a sparse file of 64 GB cannot be held at
// all. Such a file is refused, named with its size, like any unreadable one.
inline constexpr qint64 documentSizeLimit = qint64{64} * 1024 * 1024;

// The limit that reads and writes of documents keep unless told another:
// documentSizeLimit. Only tests lower it (tests/Support/DocumentSizeLimit.h),
// to try documents at the limit without writing 64 MB each time.
qint64 documentLimit();
void setDocumentLimitForTesting(qint64 bytes);

enum class Folders { create, mustExist };

// Returns a readable description of what went wrong, naming the file by its
// folder and name with the system's reason ("Presets/Live.json cannot be
// written: No space left on device"; where the folder refuses a new file,
// "... cannot be written: its folder Presets is read-only (Permission
// denied)"), or none on success. Missing parent
// folders are created unless the caller says they must exist (a file the
// user placed through a dialog). The bytes are a view, so a text of
// megabytes is written where it was made rather than copied first.
// Bytes that a read with the same limit would refuse are not written at
// all: a save that cannot be read back must not replace one that can.
// A regular file there that this process may not write is left as it is,
// and the answer says so ("Presets/Live.json is read-only").
std::optional<QString> write(const QString& path, QByteArrayView bytes, Folders folders = Folders::create,
                             qint64 maxBytes = documentLimit());

// Writes one of Vantrel's own working files, named in its data folder
// ("graph.json"), as write() does; but a regular file there whose mode
// forbids writing it (000 after another program's mistake, 0444) is replaced
// all the same where its folder allows that, as a rename from the shell
// would: the folder is Vantrel's, and a working file that cannot be written
// would lose the user's work. The new file keeps the earlier one's
// permissions, plus reading and writing for its owner. A link that leads out
// of the folder names a file the user keeps elsewhere: that file is written
// through the link when it may be written, and otherwise left as write()
// leaves it.
std::optional<QString> writeWorkingFile(const QString& path, QByteArrayView bytes);

// Why write() would leave the regular file at `path` (links followed) as it
// is: this process may not write it. None when it may, and where there is
// no regular file. For writers that would do more before the write (a
// backup, a copy of the file kept aside).
std::optional<QString> lockedAgainstWriting(const QString& path);

// Why `size` bytes must not be written to `path`, naming the size and the
// limit, when they are more than a read with `maxBytes` takes; none
// otherwise. For writers that go through another device (the settings) or
// that would do more before the write (a backup).
std::optional<QString> tooLargeToWrite(const QString& path, qint64 size, qint64 maxBytes = documentLimit());

// The bytes of a regular file, or none when it cannot be read or is larger
// than `maxBytes`; a larger file is never read into memory.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes = documentLimit());
// The same; when the file cannot be read, `failure` says why: the system's
// reason ("Permission denied"), "<name> is not a file", or the file's name
// and size when it is too large.
std::optional<QByteArray> read(const QString& path, QString& failure, qint64 maxBytes = documentLimit());

// The file's name and size when it is a file larger than `maxBytes`, as
// read() says it; none otherwise.
std::optional<QString> tooLargeToRead(const QString& path, qint64 maxBytes = documentLimit());

// Copies a regular file to `to` (replaced atomically, like a write), with
// the source's permissions. Returns why when that fails, naming the file
// that failed as write() does ("Backups/graph.json cannot be written: No
// space left on device", "graph.json cannot be read: Permission denied");
// `to` is then left as it was.
std::optional<QString> copy(const QString& from, const QString& to);

// What a save of a document over `path` should make room for: the size of
// the regular file there, at most documentSizeLimit (a huge file in the way
// must not make the save reserve its size); 0 where there is none.
std::size_t sizeHint(const QString& path);

// Whether anything is at `path` (links followed): a file, a folder, a pipe,
// or something whose status cannot be read. False for nothing and for a
// link to nothing.
bool somethingIsAt(const QString& path);

// Why `path` cannot be read or written as a file: it names a folder, a pipe,
// a socket or a device (links followed), or its status cannot be read (a
// loop of links, a folder on the way that may not be entered). None for a
// regular file and for a path where nothing is.
std::optional<QString> notARegularFile(const QString& path);

}  // namespace AtomicFile

}  // namespace vantrel
