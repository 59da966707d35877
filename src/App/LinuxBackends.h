#pragma once

#include "UI/Main/PermissionActions.h"

class QObject;

namespace vantrel {

class GraphEngine;
class LiveInput;
struct GraphEngineServices;

// Puts the Linux backends behind the platform interfaces: XTest posting,
// XInput 2 global input and EWMH windows on the X11 display, RtMidi for
// MIDI, desktop entries, xdg-open and detached processes for applications,
// URLs and folders. XTest and XInput 2, MIDI and the touchpad are modules
// beside the program, loaded when first used, which is after the first
// paint; a missing module is said on the console and in the main window,
// and its input is off.
class LinuxBackends {
public:
    static void install();
    // The live engine's input services (LiveInput::addServices), with a
    // permission probe that asks the backends only once live input starts.
    static void addInputServices(GraphEngineServices& services);
    // Joins the live engine to the global input and to the devices that only
    // Linux has (the right-button grab on X11, libinput's touchpad gestures,
    // the raw multitouch reader) and starts them, then probes the
    // permissions. The live input is owned by `owner`; the devices go with
    // it, after its monitors have stopped.
    static LiveInput* startLiveInput(GraphEngine& engine, QObject* owner);
    // What the permission banners and the settings sheet do: check XTEST
    // again, open the help page shipped with the program, list the modules
    // that could not be loaded.
    static PermissionActions permissionActions();
};

}  // namespace vantrel
