#include "Platform/TerminationSignals.h"

#include <QSocketNotifier>

#include <array>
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

void restoreDefaultActions()
{
    struct sigaction defaults {};
    defaults.sa_handler = SIG_DFL;
    sigemptyset(&defaults.sa_mask);
    for (int signalNumber : handledSignals) sigaction(signalNumber, &defaults, nullptr);
}

// Async-signal-safe: sigaction, write and errno handling only.
void onSignal(int signalNumber)
{
    const int savedErrno = errno;
    // Quitting may hang (a stuck device, a window that will not close): the
    // next signal then takes its default action and ends the process.
    restoreDefaultActions();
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
    for (std::size_t i = 0; i < handledSignals.size(); ++i) sigaction(handledSignals[i], &previousActions[i], nullptr);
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
