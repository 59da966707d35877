#include "LinuxBackends.h"

#include "Platform/Time/Scheduler.h"
#include "Input/LiveInput.h"
#include "Platform/Evdev/EvdevTouchReader.h"
#include "Platform/Evdev/LibinputGestureSource.h"
#include "Platform/Freedesktop/DefaultApplications.h"
#include "Platform/Freedesktop/DesktopClipboard.h"
#include "Platform/Freedesktop/DesktopUrlOpener.h"
#include "Platform/Freedesktop/FreedesktopWorkspace.h"
#include "Platform/Freedesktop/QProcessLauncher.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Platform/Midi/RtMidiOutputSystem.h"
#include "Platform/Platform.h"
#include "Platform/SilentHapticPerformer.h"
#include "Platform/X11/EwmhWindowList.h"
#include "Platform/X11/X11RightButtonTap.h"
#include "Platform/X11/X11ScreenCapture.h"
#include "Platform/X11/X11ScreenLayout.h"
#include "Platform/X11/XInputRawEventService.h"
#include "Platform/X11/XTestInputPoster.h"

#include <QGuiApplication>

#include <memory>

namespace vantrel {

void LinuxBackends::install()
{
    // Global input needs X11; elsewhere posting and watching stay in memory,
    // untrusted.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        Platform::setInputPoster(std::make_unique<XTestInputPoster>());
        Platform::setGlobalInput(std::make_unique<XInputRawEventService>());
        Platform::setWorkspace(std::make_unique<FreedesktopWorkspace>(std::make_unique<EwmhWindowList>()));
        Platform::setScreens(std::make_unique<X11ScreenLayout>());
        Platform::setScreenCapture(std::make_unique<X11ScreenCapture>());
    } else {
        // Nothing can be posted or watched: the permission checks say so.
        auto poster = std::make_unique<MemoryInputPoster>();
        poster->trusted = false;
        poster->sourceAvailable = false;
        Platform::setInputPoster(std::move(poster));
        auto input = std::make_unique<MemoryGlobalInputSource>();
        input->monitoring = false;
        input->keysMayBeWatched = false;
        Platform::setGlobalInput(std::move(input));
        Platform::setWorkspace(std::make_unique<FreedesktopWorkspace>(nullptr));
        auto capture = std::make_unique<MemoryScreenCapture>();
        capture->openError = "the screen can be read only in an X11 session";
        Platform::setScreenCapture(std::move(capture));
    }
    Platform::setMidiOutput(std::make_unique<RtMidiOutputSystem>());
    Platform::setMidiInput(std::make_unique<RtMidiInputSystem>());
    Platform::setUrlOpener(std::make_unique<DesktopUrlOpener>());
    Platform::setProcessLauncher(std::make_unique<QProcessLauncher>());
    Platform::setClipboard(std::make_unique<DesktopClipboard>());
    Platform::setHaptics(std::make_unique<SilentHapticPerformer>());
    // Read when the first new application target is made, not at start-up.
    StartingApplications::setSource([] { return DefaultApplications::startingApplications(); });
}

LiveInput* LinuxBackends::startLiveInput(GraphEngine& engine, QObject* owner)
{
    LiveInputDevices devices;
    X11RightButtonTap* tap = nullptr;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) devices.rightButton = tap = new X11RightButtonTap();
    auto* gestures = new LibinputGestureSource();
    auto* touches = new EvdevTouchReader();
    devices.touchpadGestures = gestures;
    devices.touches = touches;
    auto* live = new LiveInput(engine, Platform::globalInput(), devices, Scheduler::system(), owner);
    // The live input's monitors stop its devices as they go: its children
    // are deleted after them, and so is the tap, when its destroyed signal
    // comes.
    gestures->setParent(live);
    touches->setParent(live);
    if (tap) QObject::connect(live, &QObject::destroyed, [tap] { delete tap; });
    live->start();
    return live;
}

}  // namespace vantrel
