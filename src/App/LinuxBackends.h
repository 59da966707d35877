#pragma once

#include "Input/LiveInput.h"

class QObject;

namespace vantrel {

// Puts the Linux backends behind the platform interfaces: XTest posting,
// XInput 2 global input and EWMH windows on the X11 display, RtMidi for
// MIDI, desktop entries, xdg-open and detached processes for applications,
// URLs and folders.
class LinuxBackends {
public:
    static void install();
    // The devices of live input that only Linux has: the right-button grab
    // on X11, libinput's touchpad gestures and the raw multitouch reader;
    // owned by `owner`.
    static LiveInputDevices makeInputDevices(QObject* owner);
};

}  // namespace vantrel
