#include "Infrastructure/PermissionHelpPage.h"

#include "Core/Storage/AtomicFile.h"
#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

namespace vantrel {

QByteArray PermissionHelpPage::contents()
{
    QFile page(QStringLiteral(":/help/permissions.html"));
    return page.open(QIODevice::ReadOnly) ? page.readAll() : QByteArray();
}

QUrl PermissionHelpPage::materialise(const QString& section)
{
    const QByteArray html = contents();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation)
                           + QStringLiteral("/Vantrel/help");
    if (html.isEmpty() || !QDir().mkpath(folder)) return {};
    const QString path = folder + QStringLiteral("/permissions.html");
    // A pipe in the page's place is neither read (that would wait for ever)
    // nor replaced: there is no page to open then.
    if (AtomicFile::read(path) != html && AtomicFile::write(path, html, AtomicFile::Folders::mustExist)) return {};
    QUrl url = QUrl::fromLocalFile(path);
    if (!section.isEmpty()) url.setFragment(section);
    return url;
}

bool PermissionHelpPage::open(const QString& section)
{
    const QUrl url = materialise(section);
    return !url.isEmpty() && Platform::urlOpener().openUrl(url);
}

}  // namespace vantrel
