#include "Platform/Freedesktop/DefaultApplications.h"

#include "Platform/Freedesktop/DesktopEntryLocator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace vantrel {

namespace {

// A mimeapps.list is a few kilobytes; a larger file is not read.
constexpr qint64 largestListFile = 1 << 20;

QString home() { return QDir::homePath(); }

// An absolute folder from the variable, else the fallback; relative paths
// are ignored, as the base directory rules say.
QString folderFrom(const char* variable, const QString& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : fallback;
}

QStringList foldersFrom(const char* variable, const QStringList& fallback)
{
    QStringList folders;
    for (const QString& folder : qEnvironmentVariable(variable).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(folder)) folders << folder;
    return folders.isEmpty() ? fallback : folders;
}

QStringList currentDesktops()
{
    QStringList desktops;
    for (const QString& desktop : qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (!desktop.contains(QLatin1Char('/'))) desktops << desktop.toLower();
    return desktops;
}

// The ids the file's "[Default Applications]" group lists for the type.
QStringList listedDefaults(const QString& path, const QString& mimeType)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > largestListFile) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    bool inDefaults = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        if (line.startsWith(QLatin1Char('['))) {
            inDefaults = line == QLatin1String("[Default Applications]");
            continue;
        }
        if (!inDefaults) continue;
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 0 || line.left(equals).trimmed() != mimeType) continue;
        QStringList ids;
        for (const QString& id : line.mid(equals + 1).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!id.trimmed().isEmpty()) ids << id.trimmed();
        return ids;
    }
    return {};
}

NamedApplication named(const std::optional<QString>& id)
{
    if (!id) return {};
    const auto entry = DesktopEntryLocator::find(*id);
    const QString name = entry && !entry->name.isEmpty() ? entry->name : *id;
    return {id->toStdString(), name.toStdString()};
}

}  // namespace

QStringList DefaultApplications::listFiles()
{
    QStringList folders;
    folders << folderFrom("XDG_CONFIG_HOME", home() + QStringLiteral("/.config"));
    folders << foldersFrom("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
    folders << folderFrom("XDG_DATA_HOME", home() + QStringLiteral("/.local/share")) + QStringLiteral("/applications");
    for (const QString& data :
         foldersFrom("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")}))
        folders << data + QStringLiteral("/applications");

    const QStringList desktops = currentDesktops();
    QStringList files;
    for (const QString& folder : folders) {
        for (const QString& desktop : desktops)
            files << QDir(folder).filePath(desktop + QStringLiteral("-mimeapps.list"));
        files << QDir(folder).filePath(QStringLiteral("mimeapps.list"));
    }
    return files;
}

std::optional<QString> DefaultApplications::defaultFor(const QString& mimeType)
{
    for (const QString& file : listFiles())
        for (const QString& id : listedDefaults(file, mimeType))
            if (DesktopEntryLocator::find(id)) return DesktopEntryLocator::applicationId(id);
    return std::nullopt;
}

StartingApplications DefaultApplications::startingApplications()
{
    return {named(defaultFor(QString::fromLatin1(webBrowserType))),
            named(defaultFor(QString::fromLatin1(fileManagerType)))};
}

}  // namespace vantrel
