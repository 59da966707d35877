#include "Platform/Freedesktop/DesktopUrlOpener.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>

namespace vantrel {

namespace {

constexpr int fileManagerTimeoutMs = 5000;

QDBusMessage fileManagerCall(const QString& method, const QString& path)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"), QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"), method);
    // The URIs to show and a start-up notification id (none).
    call << QStringList{QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded)} << QString();
    return call;
}

QDBusConnection busNamed(const QString& name)
{
    return name.isEmpty() ? QDBusConnection::sessionBus() : QDBusConnection(name);
}

}  // namespace

DesktopUrlOpener::DesktopUrlOpener(QString busConnection) : busConnection_(std::move(busConnection)) {}

bool DesktopUrlOpener::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

bool DesktopUrlOpener::showFolder(const QString& path)
{
    const QDBusMessage reply = busNamed(busConnection_).call(fileManagerCall(QStringLiteral("ShowFolders"), path),
                                                             QDBus::Block, fileManagerTimeoutMs);
    return reply.type() == QDBusMessage::ReplyMessage;
}

void DesktopUrlOpener::revealItem(const QString& path, RevealDone done)
{
    const QString folder = QFileInfo(path).absolutePath();
    const auto openFolder = [folder, done] {
        const bool opened = QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
        if (done) done(opened);
    };
    const QDBusConnection bus = busNamed(busConnection_);
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    auto* watcher = new QDBusPendingCallWatcher(
        bus.asyncCall(fileManagerCall(QStringLiteral("ShowItems"), path), fileManagerTimeoutMs));
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [openFolder, done](QDBusPendingCallWatcher* call) {
                         call->deleteLater();
                         if (call->isError())
                             openFolder();
                         else if (done)
                             done(true);
                     });
}

}  // namespace vantrel
