#include "LinuxBackends.h"

#include "App/LinuxBackendModule.h"
#include "Engine/GraphEngine.h"
#include "Engine/GraphEngineServices.h"
#include "Infrastructure/GlobalAccessibility.h"
#include "Infrastructure/InputMonitoringPermission.h"
#include "Infrastructure/PermissionHelpPage.h"
#include "Input/LiveInput.h"
#include "Platform/Evdev/TouchpadModule.h"
#include "Platform/Freedesktop/DefaultApplications.h"
#include "Platform/Time/Scheduler.h"
#include "Platform/Freedesktop/DesktopClipboard.h"
#include "Platform/Freedesktop/DesktopUrlOpener.h"
#include "Platform/Freedesktop/FreedesktopWorkspace.h"
#include "Platform/Freedesktop/QProcessLauncher.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiInputSystem.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Memory/MemoryScreenCapture.h"
#include "Platform/Midi/MidiModule.h"
#include "Platform/MultitouchReader.h"
#include "Platform/OnDemand/OnDemandGlobalInput.h"
#include "Platform/OnDemand/OnDemandInputPoster.h"
#include "Platform/OnDemand/OnDemandMidiInputSystem.h"
#include "Platform/OnDemand/OnDemandMidiOutputSystem.h"
#include "Platform/Platform.h"
#include "Platform/RightButtonTap.h"
#include "Platform/SilentHapticPerformer.h"
#include "Platform/TouchpadGestureSource.h"
#include "Platform/X11/EwmhWindowList.h"
#include "Platform/X11/X11InputModule.h"
#include "Platform/X11/X11KeyboardLayout.h"
#include "Platform/X11/X11ScreenCapture.h"
#include "Platform/X11/X11ScreenLayout.h"

#include <QGuiApplication>

#include <memory>

namespace vantrel {

namespace {

constexpr std::string_view x11InputBrings = "Posting input and watching global input";
constexpr std::string_view midiBrings = "MIDI";
constexpr std::string_view touchpadBrings = "Touchpad input";

// Set once live input has started: the permission probe asks the backends
// from then on.
bool liveInputStarted = false;

bool onX11() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

// Where nothing can be posted: the permission checks say so.
std::unique_ptr<InputEventPoster> inputPosterWithoutDisplay()
{
    auto poster = std::make_unique<MemoryInputPoster>();
    poster->trusted = false;
    poster->sourceAvailable = false;
    return poster;
}

// Where nothing can be watched.
std::unique_ptr<GlobalInputSource> globalInputWithoutDisplay()
{
    auto input = std::make_unique<MemoryGlobalInputSource>();
    input->monitoring = false;
    input->keysMayBeWatched = false;
    return input;
}

// Without the MIDI module every MIDI client fails as it does where no MIDI
// system can be opened.
constexpr MidiStatus noMidiSystem = -1;

std::unique_ptr<MidiOutputSystem> midiOutput()
{
    if (const auto* module = LinuxBackendModule::load<MidiModule>(midiBrings)) return module->makeOutput();
    auto output = std::make_unique<MemoryMidiOutputSystem>();
    output->clientStatus = output->portStatus = output->virtualDestinationStatus = output->virtualSourceStatus =
        noMidiSystem;
    return output;
}

std::unique_ptr<MidiInputSystem> midiInput()
{
    if (const auto* module = LinuxBackendModule::load<MidiModule>(midiBrings)) return module->makeInput();
    auto input = std::make_unique<MemoryMidiInputSystem>();
    input->clientStatus = input->portStatus = noMidiSystem;
    return input;
}

}  // namespace

void LinuxBackends::install()
{
    // Global input needs X11; elsewhere posting and watching stay in memory,
    // untrusted. On X11 the XTest, XInput 2 and MIDI backends are modules,
    // loaded when first used: after the first paint.
    if (onX11()) {
        Platform::setInputPoster(std::make_unique<OnDemandInputPoster>([] {
            const auto* module = LinuxBackendModule::load<X11InputModule>(x11InputBrings);
            return module ? module->makeInputPoster() : inputPosterWithoutDisplay();
        }));
        Platform::setGlobalInput(std::make_unique<OnDemandGlobalInput>([] {
            const auto* module = LinuxBackendModule::load<X11InputModule>(x11InputBrings);
            return module ? module->makeGlobalInput() : globalInputWithoutDisplay();
        }));
        Platform::setWorkspace(std::make_unique<FreedesktopWorkspace>(std::make_unique<EwmhWindowList>()));
        Platform::setScreens(std::make_unique<X11ScreenLayout>());
        Platform::setScreenCapture(std::make_unique<X11ScreenCapture>());
        // Keys are shown by the names of the user's layout; it goes with the
        // application object.
        new X11KeyboardLayout(QString(), QCoreApplication::instance());
    } else {
        Platform::setInputPoster(inputPosterWithoutDisplay());
        Platform::setGlobalInput(globalInputWithoutDisplay());
        Platform::setWorkspace(std::make_unique<FreedesktopWorkspace>(nullptr));
        auto capture = std::make_unique<MemoryScreenCapture>();
        capture->openError = "the screen can be read only in an X11 session";
        Platform::setScreenCapture(std::move(capture));
    }
    Platform::setMidiOutput(std::make_unique<OnDemandMidiOutputSystem>(midiOutput));
    Platform::setMidiInput(std::make_unique<OnDemandMidiInputSystem>(midiInput));
    Platform::setUrlOpener(std::make_unique<DesktopUrlOpener>());
    Platform::setProcessLauncher(std::make_unique<QProcessLauncher>());
    Platform::setClipboard(std::make_unique<DesktopClipboard>());
    Platform::setHaptics(std::make_unique<SilentHapticPerformer>());
    // Read when the first new application target is made, not at start-up.
    StartingApplications::setSource([] { return DefaultApplications::startingApplications(); });
}

void LinuxBackends::addInputServices(GraphEngineServices& services)
{
    LiveInput::addServices(services);
    // The engine probes the permissions as it is built, before the first
    // paint; asking XTest and XInput 2 then would load their module too
    // early. Until live input starts nothing is reported missing; starting
    // it probes again. Without the module nothing was checked: that is said
    // as the missing module it is, never as a missing permission.
    services.probePermissions = [probe = std::move(services.probePermissions)] {
        if (!liveInputStarted || !probe) return std::set<SystemPermissionIssue>{};
        std::set<SystemPermissionIssue> issues = probe();  // tries the module first
        if (LinuxBackendModule::failed(X11InputModule::fileName)) return std::set{SystemPermissionIssue::inputModuleMissing};
        return issues;
    };
}

LiveInput* LinuxBackends::startLiveInput(GraphEngine& engine, QObject* owner)
{
    LiveInputDevices devices;
    std::unique_ptr<RightButtonTap> tap;
    if (onX11()) {
        if (const auto* module = LinuxBackendModule::load<X11InputModule>(x11InputBrings))
            tap = module->makeRightButtonTap();
    }
    QObject* gestures = nullptr;
    QObject* touches = nullptr;
    if (const auto* module = LinuxBackendModule::load<TouchpadModule>(touchpadBrings)) {
        devices.touchpadGestures = module->makeGestureSource();
        devices.touches = module->makeTouchReader();
        gestures = dynamic_cast<QObject*>(devices.touchpadGestures);
        touches = dynamic_cast<QObject*>(devices.touches);
    }
    devices.rightButton = tap.get();
    // Said as the banner says it: the module is missing, not XTEST.
    if (!tap && LinuxBackendModule::failed(X11InputModule::fileName))
        devices.noRightButtonReason = std::string("the input module ") + X11InputModule::fileName + " is missing";
    auto* live = new LiveInput(engine, Platform::globalInput(), devices, Scheduler::system(), owner);
    // The live input's monitors stop its devices as they go: its children
    // are deleted after them, and so is the tap, when its destroyed signal
    // comes.
    if (gestures) gestures->setParent(live);
    if (touches) touches->setParent(live);
    if (tap) QObject::connect(live, &QObject::destroyed, [tap = tap.release()] { delete tap; });
    live->start();
    liveInputStarted = true;
    engine.refreshSystemPermissions();
    return live;
}

PermissionActions LinuxBackends::permissionActions()
{
    PermissionActions actions;
    actions.checkSendingInput = [] { return GlobalAccessibility::requestIfNeeded(); };
    actions.openHelp = [](PermissionHelpTopic topic) -> std::optional<QString> {
        switch (topic) {
        case PermissionHelpTopic::sendingInput: return GlobalAccessibility::openAccessibilityPreferences();
        case PermissionHelpTopic::watchingInput: return InputMonitoringPermission::openPreferences();
        case PermissionHelpTopic::inputModules:
            return PermissionHelpPage::open(QString::fromLatin1(PermissionHelpPage::inputModulesSection));
        case PermissionHelpTopic::overview: break;
        }
        return PermissionHelpPage::open(QString());
    };
    actions.moduleProblems = [] {
        QStringList problems;
        for (const LinuxBackendModule::Failure& failure : LinuxBackendModule::failures())
            problems << QString::fromStdString(failure.sentence) + QLatin1Char('.');
        return problems;
    };
    return actions;
}

}  // namespace vantrel
