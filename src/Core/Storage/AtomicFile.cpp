#include "Core/Storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel::AtomicFile {

namespace {

// What the failed call said, or a plain description when it said nothing
// (a short write sets no error of its own).
QString failure(const QFileDevice& file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the file could not be written whole");
}

QString systemReason(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QString dataSize(qint64 bytes)
{
    return QLocale::c().formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
}

std::atomic<qint64> limitInForce{documentSizeLimit};

// A size and the limit it passes, in bytes too where the rounded sizes
// read the same ("64.0 MB" for both).
std::pair<QString, QString> sizeAndLimit(qint64 size, qint64 maxBytes)
{
    QString sizeText = dataSize(size);
    QString limitText = dataSize(maxBytes);
    if (sizeText == limitText) {
        sizeText += QStringLiteral(" (%1 bytes)").arg(size);
        limitText += QStringLiteral(" (%1 bytes)").arg(maxBytes);
    }
    return {sizeText, limitText};
}

QString tooLarge(const QString& path, qint64 size, qint64 maxBytes)
{
    const auto [sizeText, limitText] = sizeAndLimit(size, maxBytes);
    return QStringLiteral("%1 is %2, larger than any document (at most %3 is read)")
        .arg(QFileInfo(path).fileName(), sizeText, limitText);
}

// Writes all of `bytes` to an open save file; a write can stop short (the
// disk filled up on the way), and writing the rest then fails with the
// system's reason.
std::optional<QString> writeAll(QSaveFile& file, QByteArrayView bytes)
{
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0) return failure(file);
        written += count;
    }
    return std::nullopt;
}

// Writes all of `bytes` to a file descriptor, on through short writes and
// interruptions; the system's reason when it stops.
std::optional<QString> writeAll(int descriptor, QByteArrayView bytes)
{
    for (qsizetype written = 0; written < bytes.size();) {
        const ssize_t count =
            ::write(descriptor, bytes.data() + written, static_cast<std::size_t>(bytes.size() - written));
        if (count > 0) {
            written += count;
        } else if (count < 0 && errno != EINTR) {
            return systemReason(errno);
        } else if (count == 0) {
            return QStringLiteral("the file could not be written whole");
        }
    }
    return std::nullopt;
}

// The file as the user finds it: its folder and its name ("Presets/Live.json").
QString shownName(const QFileInfo& file)
{
    const QString folder = file.absoluteDir().dirName();
    return folder.isEmpty() ? file.fileName() : folder + QLatin1Char('/') + file.fileName();
}

// Why the file at `path` was not written, naming it: the system's reason
// alone ("Permission denied", "No space left on device") does not say which
// file, nor that it is the folder that refuses. A write makes a new file
// beside the old one, so a folder this process may not change refuses it
// (asked as the process is, not as its real user: the effective ids and
// capabilities decide).
QString notWritten(const QString& path, const QString& reason)
{
    const QFileInfo file(path);
    const QByteArray folder = QFile::encodeName(file.absolutePath());
    if (::faccessat(AT_FDCWD, folder.constData(), W_OK | X_OK, AT_EACCESS) != 0 && errno == EACCES) {
        const bool readable = ::faccessat(AT_FDCWD, folder.constData(), R_OK, AT_EACCESS) == 0;
        return QStringLiteral("%1 cannot be written: its folder %2 %3 (%4)")
            .arg(shownName(file), file.absoluteDir().dirName(),
                 readable ? QStringLiteral("is read-only") : QStringLiteral("may be neither read nor written"),
                 reason);
    }
    return QStringLiteral("%1 cannot be written: %2").arg(shownName(file), reason);
}

// Why the file at `path` could not be read for a copy, naming it: the copy's
// own file may fail as well, and the reason alone does not say which.
QString notRead(const QString& path, const QString& reason)
{
    return QStringLiteral("%1 cannot be read: %2").arg(shownName(QFileInfo(path)), reason);
}

// Replaces the regular file at `target`, a working file of Vantrel's own
// that this process may not write (its mode says so: 0444, or 000 after
// another program's mistake), with a new file of `bytes`. The folder decides
// who may replace a file, as it does for a rename from the shell: the file
// is the user's to replace where the folder is theirs. A new file is written
// beside it and renamed over it, as any write here is, with the earlier
// file's permissions plus reading and writing for its owner: a copy of 000
// would be a file the next start cannot read.
std::optional<QString> replaceUnwritable(const QString& target, QByteArrayView bytes)
{
    const QByteArray name = QFile::encodeName(target);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) return notWritten(target, systemReason(errno));
    QByteArray temporary = name + ".XXXXXX";
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) return notWritten(target, systemReason(errno));
    const mode_t mode = (status.st_mode & 0777) | S_IRUSR | S_IWUSR;
    std::optional<QString> problem = writeAll(descriptor, bytes);
    if (!problem && ::fchmod(descriptor, mode) != 0) problem = systemReason(errno);
    if (!problem && ::fsync(descriptor) != 0) problem = systemReason(errno);
    if (::close(descriptor) != 0 && !problem) problem = systemReason(errno);
    if (!problem && ::rename(temporary.constData(), name.constData()) != 0) problem = systemReason(errno);
    if (!problem) return std::nullopt;
    ::unlink(temporary.constData());
    return notWritten(target, *problem);
}

// Whether `path` names a regular file (links followed) that this process
// may not write: the one check that makes a save file refuse it.
bool existsUnwritable(const QFileInfo& existing) { return existing.isFile() && !existing.isWritable(); }

// Why the regular file at `path` (links followed), which this process may
// not write, is left as it is. Through a link, the file it leads to is named
// whole: that is the file the user locked.
QString lockedReason(const QString& path, const QFileInfo& existing)
{
    const QString state =
        existing.isReadable() ? QStringLiteral("is read-only") : QStringLiteral("may be neither read nor written");
    const QFileInfo named(path);
    if (named.isSymLink())
        return QStringLiteral("%1 leads to %2, which %3").arg(shownName(named), existing.canonicalFilePath(), state);
    return QStringLiteral("%1 %2").arg(shownName(named), state);
}

// Whether the canonical path `target` lies in the folder `folder`, or in a
// folder below it.
bool liesIn(const QString& target, const QString& folder)
{
    return !folder.isEmpty() && target.startsWith(folder + QLatin1Char('/'));
}

// What may happen to a regular file in the way that this process may not write.
enum class Unwritable {
    refuse,           // it is the user's to lock: kept as it is
    replaceInFolder,  // a working file of Vantrel's own: replaced where it lies in the folder the path names
};

std::optional<QString> writeFile(const QString& path, QByteArrayView bytes, Folders folders, qint64 maxBytes,
                                 Unwritable unwritable)
{
    if (auto problem = notARegularFile(path)) return problem;
    if (auto problem = tooLargeToWrite(path, bytes.size(), maxBytes)) return problem;
    const QString folder = QFileInfo(path).absolutePath();
    if (folders == Folders::create && !QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    const QFileInfo existing(path);
    if (existsUnwritable(existing)) {
        // Written where a link leads; the link stays.
        const QString target = existing.canonicalFilePath();
        if (unwritable == Unwritable::replaceInFolder && liesIn(target, QFileInfo(folder).canonicalFilePath()))
            return replaceUnwritable(target, bytes);
        return lockedReason(path, existing);
    }
    QSaveFile file(path);
    // Unbuffered: commit() flushes a buffer without looking at the outcome,
    // so a disk that filled up there would have a cut-off file replace the
    // earlier one; and a buffer written out part-way fails with no reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return notWritten(path, file.errorString());
    // An uncommitted save file is thrown away and the earlier file stays.
    if (auto problem = writeAll(file, bytes)) return notWritten(path, *problem);
    if (!file.flush() || !file.commit()) return notWritten(path, failure(file));
    return std::nullopt;
}

std::optional<QString> readInto(QFile& file, QByteArray& bytes, qint64 maxBytes)
{
    // One byte more than the file had when it was opened tells a file that
    // grew meanwhile; it is then read on, never past the limit.
    const qint64 expected = std::min(file.size(), maxBytes);
    bytes.resize(expected + 1);
    qint64 filled = 0;
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > maxBytes) return tooLarge(file.fileName(), filled, maxBytes);
            bytes.resize(std::min(bytes.size() * 2, maxBytes + 1));
        }
        const qint64 count = file.read(bytes.data() + filled, bytes.size() - filled);
        if (count < 0) return file.errorString();
        if (count == 0) break;
        filled += count;
    }
    if (filled > maxBytes) return tooLarge(file.fileName(), filled, maxBytes);
    bytes.truncate(filled);
    return std::nullopt;
}

}  // namespace

qint64 documentLimit() { return limitInForce.load(std::memory_order_relaxed); }

void setDocumentLimitForTesting(qint64 bytes) { limitInForce.store(bytes, std::memory_order_relaxed); }

std::optional<QString> tooLargeToWrite(const QString& path, qint64 size, qint64 maxBytes)
{
    if (size <= maxBytes) return std::nullopt;
    const auto [sizeText, limitText] = sizeAndLimit(size, maxBytes);
    return QStringLiteral("%1 would be %2, larger than any document (at most %3 is read back), so nothing was written")
        .arg(QFileInfo(path).fileName(), sizeText, limitText);
}

bool somethingIsAt(const QString& path)
{
    std::error_code error;
    return std::filesystem::status(path.toStdString(), error).type() != std::filesystem::file_type::not_found;
}

std::optional<QString> notARegularFile(const QString& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(path.toStdString(), error);
    switch (status.type()) {
    case std::filesystem::file_type::directory: return QStringLiteral("%1 is a folder, not a file").arg(path);
    case std::filesystem::file_type::fifo: return QStringLiteral("%1 is a named pipe, not a file").arg(path);
    case std::filesystem::file_type::socket: return QStringLiteral("%1 is a socket, not a file").arg(path);
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return QStringLiteral("%1 is a device, not a file").arg(path);
    // Whatever is there cannot be looked at (a loop of links, a folder on
    // the way that may not be entered): a write would replace it blindly.
    case std::filesystem::file_type::none:
        return QStringLiteral("%1 cannot be looked at: %2").arg(path, systemReason(error.value()));
    default: return std::nullopt;  // a regular file, nothing, or a broken link
    }
}

std::optional<QString> write(const QString& path, QByteArrayView bytes, Folders folders, qint64 maxBytes)
{
    return writeFile(path, bytes, folders, maxBytes, Unwritable::refuse);
}

std::optional<QString> writeWorkingFile(const QString& path, QByteArrayView bytes)
{
    return writeFile(path, bytes, Folders::create, documentLimit(), Unwritable::replaceInFolder);
}

std::optional<QString> lockedAgainstWriting(const QString& path)
{
    const QFileInfo existing(path);
    if (!existsUnwritable(existing)) return std::nullopt;
    return lockedReason(path, existing);
}

std::optional<QByteArray> read(const QString& path, qint64 maxBytes)
{
    QString ignored;
    return read(path, ignored, maxBytes);
}

std::optional<QByteArray> read(const QString& path, QString& failure, qint64 maxBytes)
{
    if (path.isEmpty()) {
        failure = QStringLiteral("no file was named");
        return std::nullopt;
    }
    // Folders, pipes and devices are not files to read whole; a pipe would
    // also block the reader.
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        failure = systemReason(errno);
        return std::nullopt;
    }
    if (!S_ISREG(status.st_mode)) {
        failure = QStringLiteral("%1 is not a file").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    if (status.st_size > maxBytes) {
        failure = tooLarge(path, status.st_size, maxBytes);
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        failure = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes;
    try {
        if (auto problem = readInto(file, bytes, maxBytes)) {
            failure = *problem;
            return std::nullopt;
        }
    } catch (const std::bad_alloc&) {
        failure = QStringLiteral("there is not enough memory to read %1").arg(QFileInfo(path).fileName());
        return std::nullopt;
    } catch (const std::length_error&) {
        failure = QStringLiteral("there is not enough memory to read %1").arg(QFileInfo(path).fileName());
        return std::nullopt;
    }
    return bytes;
}

std::optional<QString> tooLargeToRead(const QString& path, qint64 maxBytes)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    if (status.st_size <= maxBytes) return std::nullopt;
    return tooLarge(path, status.st_size, maxBytes);
}

std::optional<QString> copy(const QString& from, const QString& to)
{
    // Copying a pipe would wait for a writer for ever.
    if (auto problem = notARegularFile(from)) return problem;
    QFile source(from);
    if (!source.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return notRead(from, source.errorString());
    QSaveFile target(to);
    if (!target.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return notWritten(to, target.errorString());
    QByteArray block(qint64{1} << 20, Qt::Uninitialized);
    for (;;) {
        const qint64 count = source.read(block.data(), block.size());
        if (count < 0) return notRead(from, source.errorString());
        if (count == 0) break;
        // A short write (the disk filled up) is written on until the
        // system says why it stopped.
        if (auto problem = writeAll(target, QByteArrayView(block.constData(), count))) return notWritten(to, *problem);
    }
    if (!target.flush() || !target.commit()) return notWritten(to, failure(target));
    QFile::setPermissions(to, source.permissions());
    return std::nullopt;
}

std::size_t sizeHint(const QString& path)
{
    const QFileInfo existing(path);
    if (!existing.isFile()) return 0;
    return static_cast<std::size_t>(std::clamp<qint64>(existing.size(), 0, documentSizeLimit));
}

}  // namespace vantrel::AtomicFile
