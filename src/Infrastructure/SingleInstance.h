#pragma once

#include <QString>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// One Vantrel per data folder. The start that runs holds a lock on a file in
// the folder for as long as its process lives: the kernel lets go of it
// however the process ends, so a crash or kill -9 never stops the next start.
// It writes into that file where it answers (SingleInstanceListener); a later
// start asks it there to bring its window to the front, and ends.
//
// Plain POSIX: a later start decides before the application object exists,
// so it sets up nothing of its own, opens no window and writes no file.
class SingleInstance {
public:
    enum class Outcome {
        first,       // this start holds the data folder: it runs
        handedOver,  // the start that holds it brought its window to the front: this one ends
        unanswered,  // the start that holds it gave no answer within the patience
        unguarded,   // the folder cannot be locked (failure() says why): this start runs without the lock
    };

    // What a listener answers once it has brought its window to the front.
    static constexpr std::string_view shownReply = "shown\n";
    // The lock file's name inside the data folder.
    static inline const QString lockFileName = QStringLiteral(".instance.lock");

    explicit SingleInstance(QString dataFolder);
    // Lets go of the lock (the process ending does so too).
    ~SingleInstance();
    SingleInstance(const SingleInstance&) = delete;
    SingleInstance& operator=(const SingleInstance&) = delete;

    // Takes the data folder, or asks the start that holds it to show its
    // window. A holder that is alive but does not answer yet (still starting,
    // or quitting: then it lets go and this start takes over) is waited for
    // at most `patience`.
    Outcome claim(std::chrono::milliseconds patience);
    // Whether this start holds the data folder (claim() answered `first`).
    bool holdsTheFolder() const { return held_; }
    // Why the folder could not be locked.
    const std::string& failure() const { return failure_; }
    const QString& dataFolder() const { return dataFolder_; }
    QString lockFile() const;

    // The holder only: tells later starts where it answers. False when the
    // lock file could not take it (failure() says why).
    bool announce(const QString& socketPath);

    // Whether the process at the other end of a connected local socket runs
    // as this process's user.
    static bool peerIsThisUser(int socket);

private:
    bool openLockFile();
    bool lockedFileIsInPlace() const;
    std::optional<std::string> announcedSocket() const;
    void closeLockFile();

    QString dataFolder_;
    std::string failure_;
    int fd_ = -1;
    bool held_ = false;
};

}  // namespace vantrel
