#include "Infrastructure/SingleInstanceListener.h"

#include "Infrastructure/SingleInstance.h"
#include "Platform/ConsoleLog.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <utility>

namespace vantrel {

namespace {

// The longest path a local socket can have.
constexpr qsizetype socketPathLimit = sizeof(sockaddr_un::sun_path) - 1;

bool fitsASocket(const QString& path) { return QFile::encodeName(path).size() <= socketPathLimit; }

// A folder of this user's that no one else may enter, as a session's
// runtime folder is.
bool isPrivateFolder(const QString& folder)
{
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) return false;
    struct stat status {};
    return ::lstat(QFile::encodeName(folder).constData(), &status) == 0 && S_ISDIR(status.st_mode)
           && status.st_uid == ::geteuid() && (status.st_mode & 077) == 0;
}

}  // namespace

SingleInstanceListener::SingleInstanceListener(SingleInstance& instance, const QString& runtimeFolder,
                                               std::function<void()> show, QObject* parent)
    : QObject(parent), server_(new QLocalServer(this)), show_(std::move(show))
{
    const QString path = socketPathFor(instance.dataFolder(), runtimeFolder);
    if (path.isEmpty()) {
        failure_ = "no place for its socket: the path of " + QFile::encodeName(instance.dataFolder()).toStdString()
                   + " is too long";
        return;
    }
    // Only the holder of the lock listens here: a socket left there is from
    // one that ended without removing it.
    QLocalServer::removeServer(path);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(path)) {
        failure_ = QFile::encodeName(path).toStdString() + ": " + server_->errorString().toStdString();
        return;
    }
    if (!instance.announce(path)) {
        failure_ = instance.failure();
        server_->close();
        return;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) answer(socket);
    });
}

bool SingleInstanceListener::isListening() const { return server_->isListening(); }

void SingleInstanceListener::close() { server_->close(); }

QString SingleInstanceListener::socketPathFor(const QString& dataFolder, const QString& runtimeFolder)
{
    if (isPrivateFolder(runtimeFolder)) {
        // One socket per data folder, however the folder is reached.
        const QString canonical = QFileInfo(dataFolder).canonicalFilePath();
        const QString folder = canonical.isEmpty() ? QDir::cleanPath(QDir(dataFolder).absolutePath()) : canonical;
        const QByteArray key = QCryptographicHash::hash(QFile::encodeName(folder), QCryptographicHash::Sha256);
        const QString path =
            QDir(runtimeFolder).filePath(QStringLiteral("vantrel-%1.socket").arg(QString::fromLatin1(key.toHex().left(16))));
        if (fitsASocket(path)) return path;
    }
    const QString inFolder = QDir(dataFolder).filePath(socketFileName);
    return fitsASocket(inFolder) ? inFolder : QString();
}

void SingleInstanceListener::answer(QLocalSocket* socket)
{
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    if (!SingleInstance::peerIsThisUser(static_cast<int>(socket->socketDescriptor()))) {
        ConsoleLog::write("❌ Refused a request of another user to show the window");
        socket->abort();
        socket->deleteLater();
        return;
    }
    show_();
    socket->write(SingleInstance::shownReply.data(), static_cast<qint64>(SingleInstance::shownReply.size()));
    socket->disconnectFromServer();
}

}  // namespace vantrel
