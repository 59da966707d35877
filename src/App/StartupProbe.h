#pragma once

#include <QObject>

class QWidget;

namespace vantrel {

// For the start-up benchmark only: once `window` has been painted for the
// first time, prints one line with the wall-clock time (nanoseconds since the
// epoch), the resident memory and the process's CPU time and one with the
// shared libraries mapped, then both again after a second of idling
// (resident memory and libraries), and quits. The application arms it
// only when VANTREL_STARTUP_PROBE is set.
class StartupProbe : public QObject {
    Q_OBJECT

public:
    static bool requested();
    static void arm(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StartupProbe(QObject* parent) : QObject(parent) {}
    bool fired_ = false;
};

}  // namespace vantrel
