#include "Engine/GraphBackups.h"

#include "Core/Storage/AtomicFile.h"
#include "Core/Storage/UniqueFileName.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>
#include <vector>

namespace vantrel::GraphBackups {

namespace {

QDateTime age(const QFileInfo& info)
{
    const QDateTime born = info.birthTime();
    return born.isValid() ? born : info.lastModified();
}

}  // namespace

std::optional<QString> backup(const QString& graphFile, const QString& backupFolder, const QDateTime& now)
{
    if (!QFileInfo::exists(graphFile)) return std::nullopt;
    // Copying a pipe would wait for a writer for ever; a folder or device
    // where the graph belongs is not replaced either.
    if (auto problem = AtomicFile::notARegularFile(graphFile)) return problem;
    if (!QDir().mkpath(backupFolder)) return QStringLiteral("cannot create the folder %1").arg(backupFolder);

    const QString stamp = QLocale::c().toString(now, QStringLiteral("yyyyMMdd-HHmmss"));
    const QString target =
        UniqueFileName::inFolder(backupFolder, QStringLiteral("graph-%1").arg(stamp), QStringLiteral(".json"));

    if (auto failure = AtomicFile::copy(graphFile, target))
        return QStringLiteral("cannot back up %1: %2").arg(graphFile, *failure);
    return prune(backupFolder);
}

std::optional<QString> prune(const QString& backupFolder)
{
    QDir folder(backupFolder);
    if (!folder.exists()) return std::nullopt;
    QFileInfoList entries = folder.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    std::vector<QFileInfo> backups;
    for (const QFileInfo& info : entries)
        if (info.suffix().toLower() == QLatin1String("json")) backups.push_back(info);
    if (backups.size() <= static_cast<std::size_t>(maxBackupFiles)) return std::nullopt;

    std::stable_sort(backups.begin(), backups.end(),
                     [](const QFileInfo& a, const QFileInfo& b) { return age(a) < age(b); });
    const std::size_t surplus = backups.size() - maxBackupFiles;
    for (std::size_t i = 0; i < surplus; ++i) QFile::remove(backups[i].absoluteFilePath());
    return std::nullopt;
}

}  // namespace vantrel::GraphBackups
