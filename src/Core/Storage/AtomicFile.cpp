#include "Core/Storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace vantrel::AtomicFile {

namespace {

// What the failed call said, or a plain description when it said nothing
// (a short write sets no error of its own).
QString failure(const QFileDevice& file)
{
    return file.error() != QFileDevice::NoError ? file.errorString() : QStringLiteral("the file could not be written whole");
}

}  // namespace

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
    default: return std::nullopt;  // a regular file, nothing, or a broken link
    }
}

std::optional<QString> write(const QString& path, QByteArrayView bytes, Folders folders)
{
    if (auto problem = notARegularFile(path)) return problem;
    const QString folder = QFileInfo(path).absolutePath();
    if (folders == Folders::create && !QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    QSaveFile file(path);
    // Unbuffered: commit() flushes a buffer without looking at the outcome,
    // so a disk that filled up there would have a cut-off file replace the
    // earlier one; and a buffer written out part-way fails with no reason.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    // An uncommitted save file is thrown away and the earlier file stays.
    // A write can stop short (the disk filled up on the way); writing the
    // rest then fails with the system's reason.
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 count = file.write(bytes.data() + written, bytes.size() - written);
        if (count <= 0) return failure(file);
        written += count;
    }
    if (!file.flush() || !file.commit()) return failure(file);
    return std::nullopt;
}

std::optional<QByteArray> read(const QString& path, std::optional<qint64> maxBytes)
{
    // Folders, pipes and devices are not files to read whole; a pipe would
    // also block the reader.
    if (path.isEmpty() || !QFileInfo(path).isFile()) return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (maxBytes && file.size() > *maxBytes) return std::nullopt;
    QByteArray bytes = maxBytes ? file.read(*maxBytes + 1) : file.readAll();
    if (file.error() != QFileDevice::NoError) return std::nullopt;
    if (maxBytes && bytes.size() > *maxBytes) return std::nullopt;
    return bytes;
}

}  // namespace vantrel::AtomicFile
