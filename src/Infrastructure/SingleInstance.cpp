#include "Infrastructure/SingleInstance.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vantrel {

namespace {

using Clock = std::chrono::steady_clock;

// How often a later start looks again while the holder is not answering yet.
constexpr std::chrono::milliseconds retryPause{20};
// Longer than any path a local socket can have.
constexpr std::size_t announcementLimit = 4096;

std::string errorText(int error) { return std::strerror(error); }

// Asks the holder listening at `socketPath` to show its window; true once it
// said it did. False at once when nobody listens there (yet), and when the
// holder goes or the deadline passes before it answers.
bool askToShow(const std::string& socketPath, Clock::time_point deadline)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (socketPath.empty() || socketPath.size() >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return false;
    std::string reply;
    // Another user's socket there is not our Vantrel: it is not asked.
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0
        && SingleInstance::peerIsThisUser(socket)) {
        while (reply.size() < SingleInstance::shownReply.size()) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0) break;
            pollfd readable{socket, POLLIN, 0};
            const int polled = ::poll(&readable, 1, static_cast<int>(std::min<long long>(left, 1000)));
            if (polled < 0 && errno != EINTR) break;
            if (polled <= 0) continue;
            char bytes[16];
            const ssize_t count = ::read(socket, bytes, sizeof bytes);
            if (count < 0 && errno == EINTR) continue;
            if (count <= 0) break;  // the holder went, or closed without answering
            reply.append(bytes, static_cast<std::size_t>(count));
        }
    }
    ::close(socket);
    return reply.starts_with(SingleInstance::shownReply);
}

}  // namespace

SingleInstance::SingleInstance(QString dataFolder) : dataFolder_(std::move(dataFolder)) {}

SingleInstance::~SingleInstance() { closeLockFile(); }

QString SingleInstance::lockFile() const { return QDir(dataFolder_).filePath(lockFileName); }

SingleInstance::Outcome SingleInstance::claim(std::chrono::milliseconds patience)
{
    if (held_) return Outcome::first;
    if (fd_ < 0 && !openLockFile()) return Outcome::unguarded;
    const auto deadline = Clock::now() + patience;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            if (lockedFileIsInPlace()) {
                // Where an earlier holder answered, nobody does any more.
                // Should this fail, later starts find no one there and wait
                // until this start announces itself.
                (void)::ftruncate(fd_, 0);
                held_ = true;
                return Outcome::first;
            }
            // Replaced between opening and locking: a lock on a file that is
            // no longer in the folder guards nothing.
            closeLockFile();
            if (!openLockFile()) return Outcome::unguarded;
        } else if (errno != EINTR) {
            if (errno != EWOULDBLOCK) {
                failure_ = "cannot lock " + QFile::encodeName(lockFile()).toStdString() + ": " + errorText(errno);
                closeLockFile();
                return Outcome::unguarded;
            }
            if (const auto socket = announcedSocket(); socket && askToShow(*socket, deadline))
                return Outcome::handedOver;
        }
        if (Clock::now() >= deadline) return Outcome::unanswered;
        std::this_thread::sleep_for(retryPause);
    }
}

bool SingleInstance::announce(const QString& socketPath)
{
    const std::string line = QFile::encodeName(socketPath).toStdString() + '\n';
    if (!held_) {
        failure_ = "only the start that holds the data folder says where it answers";
        return false;
    }
    if (::ftruncate(fd_, 0) != 0
        || ::pwrite(fd_, line.data(), line.size(), 0) != static_cast<ssize_t>(line.size())) {
        failure_ = "cannot write " + QFile::encodeName(lockFile()).toStdString() + ": " + errorText(errno);
        return false;
    }
    return true;
}

bool SingleInstance::peerIsThisUser(int socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credentials, &size) == 0 && size == sizeof credentials
           && credentials.uid == ::geteuid();
}

bool SingleInstance::openLockFile()
{
    if (dataFolder_.isEmpty()) {
        failure_ = "no data folder is known (neither XDG_DATA_HOME nor HOME is set)";
        return false;
    }
    if (!QDir().mkpath(dataFolder_)) {
        failure_ = "cannot make the folder " + QFile::encodeName(dataFolder_).toStdString();
        return false;
    }
    const QByteArray path = QFile::encodeName(lockFile());
    fd_ = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    if (fd_ < 0) {
        failure_ = "cannot open " + path.toStdString() + ": " + errorText(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure_ = path.toStdString() + " is not a regular file";
        closeLockFile();
        return false;
    }
    // Whoever can open the file can lock it: only this user may.
    if (status.st_mode & 077) (void)::fchmod(fd_, 0600);
    return true;
}

bool SingleInstance::lockedFileIsInPlace() const
{
    struct stat locked {};
    struct stat inFolder {};
    return ::fstat(fd_, &locked) == 0 && ::lstat(QFile::encodeName(lockFile()).constData(), &inFolder) == 0
           && locked.st_dev == inFolder.st_dev && locked.st_ino == inFolder.st_ino;
}

std::optional<std::string> SingleInstance::announcedSocket() const
{
    char bytes[announcementLimit];
    const ssize_t count = ::pread(fd_, bytes, sizeof bytes, 0);
    if (count <= 0) return std::nullopt;
    const std::string_view said(bytes, static_cast<std::size_t>(count));
    // A line not ended yet is still being written.
    const std::size_t end = said.find('\n');
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    return std::string(said.substr(0, end));
}

void SingleInstance::closeLockFile()
{
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    held_ = false;
}

}  // namespace vantrel
