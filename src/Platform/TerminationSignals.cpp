#include "Platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr std::array<int, 3> handledSignals{SIGTERM, SIGINT, SIGHUP};

// Shared with the handler, which may touch nothing else: [0] is written by
// the handler, [1] read on the event loop.
volatile sig_atomic_t writeEnd = -1;
int readEnd = -1;
std::array<struct sigaction, handledSignals.size()> previousActions{};

// The status a signal ends the process with once the user's work is
// written; negative until then. The handler may run on any thread.
std::atomic<int> endAtOnceStatus{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read inside a signal handler");

// Async-signal-safe: atomics, write, _exit and errno handling only.
void onSignal(int signalNumber)
{
    // Once the work is written, ending now loses nothing: what quitting has
    // left to do (closing windows and MIDI clients) ends with the process.
    const int status = endAtOnceStatus.load();
    if (status >= 0) ::_exit(status);
    // Until then no signal ends the process: a second one (log-out sends
    // SIGTERM and at once SIGHUP; Ctrl+C pressed twice) waits in the socket
    // with the first, and the watcher quits once for both.
    const int savedErrno = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    if (writeEnd >= 0) {
        [[maybe_unused]] const ssize_t written = ::write(writeEnd, &byte, 1);
    }
    errno = savedErrno;
}

// Once per process until the watcher that takes them over is destroyed:
// the socket pair and the handlers. False when either failed.
bool installHandlers()
{
    static bool installed = false;
    if (readEnd >= 0) return installed;
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, fds) != 0) return false;
    writeEnd = fds[0];
    readEnd = fds[1];

    struct sigaction action {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : handledSignals) sigaddset(&action.sa_mask, signalNumber);
    action.sa_flags = SA_RESTART;
    installed = true;
    for (std::size_t i = 0; i < handledSignals.size(); ++i)
        if (sigaction(handledSignals[i], &action, &previousActions[i]) != 0) installed = false;
    return installed;
}

}  // namespace

bool TerminationSignals::catchEarly() { return installHandlers(); }

void TerminationSignals::endAtOnceFromNow(int status) { endAtOnceStatus.store(std::clamp(status, 0, 255)); }

void TerminationSignals::holdFromNow() { endAtOnceStatus.store(-1); }

TerminationSignals::TerminationSignals(std::function<void(const std::string& signalName)> quit, QObject* parent)
    : QObject(parent), quit_(std::move(quit))
{
    installed_ = installHandlers();
    if (readEnd < 0) return;
    notifier_ = new QSocketNotifier(readEnd, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TerminationSignals::readSignal);
    // A signal caught before this watcher existed waits in the socket; it
    // is read at the first turn of the event loop.
}

TerminationSignals::~TerminationSignals()
{
    if (readEnd < 0) return;
    // A process on its way out after its work was written keeps ending at
    // once on a signal, as it did before this watcher went.
    if (endAtOnceStatus.load() < 0)
        for (std::size_t i = 0; i < handledSignals.size(); ++i)
            sigaction(handledSignals[i], &previousActions[i], nullptr);
    const int fd = writeEnd;
    writeEnd = -1;
    ::close(fd);
    delete notifier_;
    notifier_ = nullptr;
    ::close(readEnd);
    readEnd = -1;
}

std::string TerminationSignals::signalName(int signalNumber)
{
    switch (signalNumber) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    case SIGHUP: return "SIGHUP";
    default: return "signal " + std::to_string(signalNumber);
    }
}

void TerminationSignals::readSignal()
{
    unsigned char byte = 0;
    ssize_t received = 0;
    int last = -1;
    // Drain every byte: two signals may arrive before the loop runs.
    while ((received = ::read(readEnd, &byte, 1)) == 1)
        if (last < 0) last = byte;
    if (last < 0 || quitting_) return;
    quitting_ = true;
    if (quit_) quit_(signalName(last));
}

}  // namespace vantrel
