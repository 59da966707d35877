#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class QLocalServer;
class QLocalSocket;

namespace vantrel {

class SingleInstance;

// The running Vantrel's side of SingleInstance: it listens on a local socket
// that only its user can reach, tells later starts where (in the lock file),
// and brings its window to the front for each of them.
class SingleInstanceListener : public QObject {
    Q_OBJECT

public:
    // The socket's name when it is kept in the data folder.
    static inline const QString socketFileName = QStringLiteral(".instance.socket");

    // Listens for later starts of the data folder that `instance` holds, in
    // `runtimeFolder` (the session's XDG_RUNTIME_DIR) when that is this
    // user's alone, else in the data folder. Each later start of this user
    // runs `show`, then hears that the window was shown.
    SingleInstanceListener(SingleInstance& instance, const QString& runtimeFolder, std::function<void()> show,
                           QObject* parent = nullptr);

    bool isListening() const;
    // Why it does not listen.
    const std::string& failure() const { return failure_; }
    // Stops answering (once quitting began): later starts wait until this
    // process has ended, then run.
    void close();

    // Where the socket for `dataFolder` goes; empty when no place can hold a
    // local socket's path.
    static QString socketPathFor(const QString& dataFolder, const QString& runtimeFolder);

private:
    void answer(QLocalSocket* socket);

    QLocalServer* server_;
    std::function<void()> show_;
    std::string failure_;
};

}  // namespace vantrel
