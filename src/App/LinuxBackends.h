#pragma once

class QObject;

namespace vantrel {

class GraphEngine;
class LiveInput;

// Puts the Linux backends behind the platform interfaces: XTest posting,
// XInput 2 global input and EWMH windows on the X11 display, RtMidi for
// MIDI, desktop entries, xdg-open and detached processes for applications,
// URLs and folders.
class LinuxBackends {
public:
    static void install();
    // Joins the live engine to the global input and to the devices that only
    // Linux has (the right-button grab on X11, libinput's touchpad gestures,
    // the raw multitouch reader) and starts them. The live input is owned by
    // `owner`; the devices go with it, after its monitors have stopped.
    static LiveInput* startLiveInput(GraphEngine& engine, QObject* owner);
};

}  // namespace vantrel
