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
// socket pair, which is all that is safe inside a signal handler. After the
// first signal the default actions are back, so a second one ends the
// process at once when quitting hangs.
//
// One instance at a time; it restores the previous handlers when destroyed.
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
