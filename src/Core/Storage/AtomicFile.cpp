#include "Core/Storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace vantrel::AtomicFile {

std::optional<QString> write(const QString& path, const QByteArray& bytes, Folders folders)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (folders == Folders::create && !QDir().mkpath(folder))
        return QStringLiteral("cannot create the folder %1").arg(folder);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return file.errorString();
    // An uncommitted save file is thrown away and the earlier file stays.
    if (file.write(bytes) != bytes.size()) return file.errorString();
    // The last buffered bytes are written when the file is flushed. commit()
    // flushes too but does not look at the outcome, so a disk that filled up
    // there would have a cut-off file replace the earlier one.
    if (!file.flush()) return file.errorString();
    if (!file.commit()) return file.errorString();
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
