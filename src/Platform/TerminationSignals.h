#pragma once

#include <QObject>

#include <functional>
#include <string>

class QSocketNotifier;

namespace vantrel {

// Turns SIGTERM, SIGINT and SIGHUP (kill, Ctrl+C in a terminal, the session
// ending) into an ordinary call on the Qt event loop, so the program quits
// the way its own Quit command does: windows close and save, MIDI clients
// leave the MIDI system. The handlers only write the signal's number to a
// socket pair, which is all that is safe inside a signal handler.
//
// No signal ends the process before the user's work is written: signals
// that come while it quits (log-out sends SIGTERM and at once SIGHUP,
// Ctrl+C may come twice) only join the first. Once the program says its
// work is written (endAtOnceFromNow), a further signal ends the process at
// once, so that a quit held up by a server that is ending goes no further.
//
// One instance at a time; it restores the previous handlers when destroyed,
// unless the process already ends at once on a signal.
class TerminationSignals : public QObject {
    Q_OBJECT
public:
    // `quit` runs on the event loop with the signal's name ("SIGTERM").
    explicit TerminationSignals(std::function<void(const std::string& signalName)> quit,
                                QObject* parent = nullptr);
    ~TerminationSignals() override;

    // Catches the signals from now on, before the event loop and this watcher
    // exist (the first thing a program does); a signal caught then is
    // handed to the watcher made later, at the first turn of its loop.
    // False when the socket pair or a handler could not be set up.
    static bool catchEarly();

    // The user's work is written and the program is on its way out: from
    // now on, to the end of the process, each of these signals ends it at
    // once with `status` (0 when it was quitting as asked), leaving the rest
    // of quitting undone.
    static void endAtOnceFromNow(int status);
    // Signals are held again until endAtOnceFromNow: for a process that had
    // nothing to keep while it ended at once (a start waiting for the running
    // Vantrel) and now begins work of its own.
    static void holdFromNow();

    // False when the socket pair or a handler could not be set up; the
    // program then ends on these signals as it would without this object.
    bool isInstalled() const { return installed_; }

    static std::string signalName(int signalNumber);

private:
    void readSignal();

    std::function<void(const std::string&)> quit_;
    QSocketNotifier* notifier_ = nullptr;
    bool installed_ = false;
    bool quitting_ = false;
};

}  // namespace vantrel
