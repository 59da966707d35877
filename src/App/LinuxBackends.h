#pragma once

namespace vantrel {

// Puts the Linux backends behind the platform interfaces: XTest posting,
// XInput 2 global input and EWMH windows on the X11 display, RtMidi for
// MIDI, desktop entries, xdg-open and detached processes for applications,
// URLs and folders.
class LinuxBackends {
public:
    static void install();
};

}  // namespace vantrel
