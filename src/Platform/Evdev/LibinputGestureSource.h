#pragma once

#include "Platform/Evdev/FingerScrollPhases.h"
#include "Platform/TouchpadGestureSource.h"

#include <QObject>
#include <QStringList>

#include <map>

struct libinput;
struct libinput_device;
struct libinput_event;
class QSocketNotifier;

namespace vantrel {

class InputNodeWatcher;

// Touchpad gestures from libinput's path backend, on the touchpad nodes
// this user may read; serviced on the main thread. libinput only reads the
// devices, so the desktop keeps getting their input. A touchpad that
// appears later is picked up.
class LibinputGestureSource final : public QObject, public TouchpadGestureSource {
    Q_OBJECT

public:
    // `nodes` empty: every readable touchpad, now and as they come.
    explicit LibinputGestureSource(QStringList nodes = {}, QObject* parent = nullptr);
    ~LibinputGestureSource() override;

    bool start(Handler handler) override;
    void stop() override;

private:
    void rescan();
    bool add(const QString& node);
    void dispatch();
    void handle(libinput_event* event);

    QStringList nodes_;
    Handler handler_;
    libinput* context_ = nullptr;
    QSocketNotifier* notifier_ = nullptr;
    InputNodeWatcher* watcher_ = nullptr;
    std::map<QString, libinput_device*> devices_;  // by node
    FingerScrollPhases scrollPhases_;
    double swipeX_ = 0;  // the current swipe's movement so far
    double swipeY_ = 0;
    double lastScale_ = 1;
};

}  // namespace vantrel
