#pragma once

#include "Input/GestureMonitor.h"
#include "Input/HIDEventMonitor.h"
#include "Input/RawTouchMonitor.h"
#include "Input/RightClickHoldMonitor.h"

#include "Platform/Time/Scheduler.h"

#include <QObject>

#include <string>

namespace vantrel {

class GlobalInputSource;
class GraphEngine;
class MultitouchReader;
class RightButtonTap;
class TouchpadGestureSource;
struct GraphEngineServices;

// The desktop's devices beyond the global input source (not owned); any
// may be missing, and its monitor then sees nothing.
struct LiveInputDevices {
    RightButtonTap* rightButton = nullptr;
    // Why there is no right-button tap, for the console ("the input module
    // ... is missing"); empty: there is no X11 display to watch.
    std::string noRightButtonReason;
    TouchpadGestureSource* touchpadGestures = nullptr;
    MultitouchReader* touches = nullptr;
};

// Joins the live engine to every input: keys and extra mouse buttons, the
// scroll-to-CC and rotate-to-CC streams, MIDI, and the permission probe.
// The application builds one for its live engine and keeps it as long.
class LiveInput final : public QObject {
    Q_OBJECT

public:
    // Before the live engine is built: its permission probe and the shared
    // scroll-to-CC and rotate-to-CC monitors it hands its nodes to.
    static void addServices(GraphEngineServices& services);

    // Makes `engine` the receiver of every input; nothing listens yet.
    LiveInput(GraphEngine& engine, GlobalInputSource& source, LiveInputDevices devices = {},
              Scheduler& scheduler = Scheduler::system(), QObject* parent = nullptr);

    // Starts listening, in this order: keys and buttons, right-button holds,
    // touchpad gestures, scrolling, rotation, raw touches, MIDI. Once.
    void start();

    HIDEventMonitor& keyboardAndButtons() { return keys_; }
    RightClickHoldMonitor& rightButtonHolds() { return holds_; }
    GestureMonitor& gestures() { return gestures_; }
    RawTouchMonitor& touches() { return touches_; }

private:
    void startMidi();

    GraphEngine& engine_;
    GlobalInputSource& source_;
    bool started_ = false;
    HIDEventMonitor keys_;
    RightClickHoldMonitor holds_;
    GestureMonitor gestures_;
    RawTouchMonitor touches_;
};

}  // namespace vantrel
