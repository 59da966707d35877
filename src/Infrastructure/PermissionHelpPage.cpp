#include "Infrastructure/PermissionHelpPage.h"

#include "Core/Storage/AtomicFile.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace vantrel {

QByteArray PermissionHelpPage::contents()
{
    QFile page(QStringLiteral(":/help/permissions.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

QString PermissionHelpPage::location()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
           + QStringLiteral("/Vantrel/help/permissions.html");
}

QUrl PermissionHelpPage::materialise(const QString& section)
{
    const QByteArray html = contents();
    const QString path = location();
    if (html.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) return {};
    // A pipe in the page's place is neither read (that would wait for ever)
    // nor replaced: there is no page to open then.
    if (AtomicFile::read(path) != html && AtomicFile::write(path, html, AtomicFile::Folders::mustExist)) return {};
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty()) url.setFragment(section);
    return url;
}

std::optional<QString> PermissionHelpPage::open(const QString& section)
{
    const QUrl url = materialise(section);
    if (url.isEmpty())
        return QStringLiteral("It could not be written to %1.").arg(QFileInfo(location()).absolutePath());
    if (!Platform::urlOpener().openUrl(url))
        return QStringLiteral("No application on this desktop opens it. The page is %1.").arg(location());
    return std::nullopt;
}

}  // namespace vantrel
