#include "Infrastructure/PermissionHelpPage.h"

#include "Platform/Platform.h"
#include "Platform/UrlOpener.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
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
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly) || existing.readAll() != html) {
        existing.close();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(html) != html.size() || !file.commit()) return {};
    }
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
