#include "Platform/Freedesktop/DesktopEntryLocator.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSet>
#include <QStandardPaths>

namespace vantrel {

namespace {

const QString suffix = QStringLiteral(".desktop");

// The desktop file id of a file below an application folder: its relative
// path with "/" turned into "-".
QString fileId(const QDir& folder, const QString& filePath)
{
    QString relative = folder.relativeFilePath(filePath);
    relative.replace(QLatin1Char('/'), QLatin1Char('-'));
    return relative;
}

}  // namespace

QStringList DesktopEntryLocator::applicationFolders()
{
    return QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
}

QString DesktopEntryLocator::applicationId(const QString& desktopFileId)
{
    return desktopFileId.endsWith(suffix) ? desktopFileId.chopped(suffix.size()) : desktopFileId;
}

bool DesktopEntryLocator::usable(const DesktopEntry& entry)
{
    if (entry.hidden || entry.type != QLatin1String("Application")) return false;
    if (entry.tryExec.isEmpty()) return true;
    if (entry.tryExec.contains(QLatin1Char('/'))) return QFileInfo(entry.tryExec).isExecutable();
    return !QStandardPaths::findExecutable(entry.tryExec).isEmpty();
}

std::optional<DesktopEntry> DesktopEntryLocator::find(const QString& id)
{
    const QString wanted = applicationId(id) + suffix;
    if (wanted == suffix || wanted.contains(QLatin1Char('/')) || wanted.startsWith(QLatin1Char('.'))) return std::nullopt;
    for (const QString& folderPath : applicationFolders()) {
        const QDir folder(folderPath);
        QString found;
        if (QFileInfo(folder.filePath(wanted)).isFile()) {
            found = folder.filePath(wanted);
        } else {
            QDirIterator files(folderPath, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
            while (files.hasNext() && found.isEmpty()) {
                const QString path = files.next();
                if (fileId(folder, path) == wanted) found = path;
            }
        }
        if (found.isEmpty()) continue;
        // The first folder that has the id decides, even when it hides it.
        const auto entry = DesktopEntry::read(found);
        if (!entry || !usable(*entry)) return std::nullopt;
        return entry;
    }
    return std::nullopt;
}

std::vector<std::pair<QString, DesktopEntry>> DesktopEntryLocator::all()
{
    std::vector<std::pair<QString, DesktopEntry>> entries;
    QSet<QString> seen;
    for (const QString& folderPath : applicationFolders()) {
        const QDir folder(folderPath);
        QDirIterator files(folderPath, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            const QString path = files.next();
            const QString id = applicationId(fileId(folder, path));
            if (seen.contains(id)) continue;
            seen.insert(id);
            const auto entry = DesktopEntry::read(path);
            if (entry && usable(*entry)) entries.emplace_back(id, *entry);
        }
    }
    return entries;
}

}  // namespace vantrel
