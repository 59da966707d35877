#include "Automation/GraphFileBackup.h"

#include "Automation/FileOperationError.h"
#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UniqueFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

namespace vantrel::GraphFileBackup {

std::optional<QString> makeIfNeeded(const QString& file, const QDateTime& now)
{
    const QFileInfo info(file);
    if (!info.exists()) return std::nullopt;
    const QString folder = info.dir().filePath(QString::fromLatin1(folderName));
    if (!QDir().mkpath(folder))
        throw FileOperationError("Cannot create the folder " + folder.toStdString() + ".");

    const QString stamp = QLocale::c().toString(now, QStringLiteral("yyyyMMdd-HHmmss-zzz"));
    const QString target =
        UniqueFileName::inFolder(folder, info.completeBaseName() + QLatin1Char('-') + stamp, QStringLiteral(".json"));
    // Copying a pipe would wait for a writer for ever.
    if (auto problem = AtomicFile::notARegularFile(file))
        throw FileOperationError("Cannot back up " + file.toStdString() + ": " + problem->toStdString());
    if (auto failure = AtomicFile::copy(file, target)) {
        throw FileOperationError("Cannot back up " + file.toStdString() + " to " + target.toStdString() + ": "
                                 + failure->toStdString());
    }
    return target;
}

}  // namespace vantrel::GraphFileBackup
