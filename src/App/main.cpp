#include "App/MainWindow.h"
#include "App/PetalPreparation.h"
#include "App/QuitDeadline.h"
#include "App/SaveBeforeExit.h"
#include "App/StartupProbe.h"
#include "App/VantrelApp.h"
#include "Core/Storage/AppPaths.h"
#include "Infrastructure/BundleInfo.h"
#include "Infrastructure/SingleInstance.h"
#include "Infrastructure/SingleInstanceListener.h"
#include "Platform/Time/Scheduler.h"
#include "LinuxBackends.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/ApplicationPetalRuntime.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Platform.h"
#include "Platform/TerminationSignals.h"
#include "Platform/X11/QtX11CatchUp.h"
#include "Platform/X11/X11Connection.h"
#include "Petal/Persistence/StoredPresetPetals.h"
#include "UI/WindowCommands.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QPointer>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>

namespace {

// Qt aborts when it cannot open a display; say so plainly instead.
bool hasDisplay()
{
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform) return true;  // the user chose a platform (offscreen, xcb, ...)
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (display && *display) || (wayland && *wayland);
}

// How long a later start waits for the running Vantrel to answer: it may be
// starting on a busy machine, or quitting (then this start runs once it has
// ended).
constexpr std::chrono::seconds handOverPatience{60};

// Holds the data folder for this start, or hands over to the Vantrel that
// holds it; the exit status when this start ends here.
std::optional<int> claimDataFolder(vantrel::SingleInstance& instance)
{
    const std::string folder = QFile::encodeName(instance.dataFolder()).toStdString();
    switch (instance.claim(handOverPatience)) {
    case vantrel::SingleInstance::Outcome::first:
        return std::nullopt;
    case vantrel::SingleInstance::Outcome::handedOver:
        vantrel::ConsoleLog::write("ℹ️ Vantrel already runs for " + folder
                                   + ": its window was brought to the front, and this start ends");
        return 0;
    case vantrel::SingleInstance::Outcome::unanswered:
        vantrel::ConsoleLog::write("❌ Vantrel already runs for " + folder + " but did not answer within "
                                   + std::to_string(handOverPatience.count()) + " s: this start ends");
        return 1;
    case vantrel::SingleInstance::Outcome::unguarded:
        vantrel::ConsoleLog::write("❌ One Vantrel per data folder: " + instance.failure()
                                   + "; a second start would not be stopped");
        return std::nullopt;
    }
    return std::nullopt;
}

std::optional<std::string> ensureDefaultPetal()
{
    try {
        vantrel::PetalStore::shared().ensureDefaultPetal();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Until this start holds the data folder it has made nothing to keep:
    // a signal while it waits for the running Vantrel to answer (up to a
    // minute, Ctrl+C in a terminal) ends it at once.
    vantrel::TerminationSignals::endAtOnceFromNow(0);
    vantrel::TerminationSignals::catchEarly();
    if (!hasDisplay()) {
        std::fprintf(stderr, "Vantrel needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }
    // One Vantrel per data folder: a later start hands over to the running
    // one before it sets anything up. The lock is held until the process has
    // ended, after everything it saves on the way out.
    static vantrel::SingleInstance instance(vantrel::AppPaths::supportDirectory());
    if (const std::optional<int> ended = claimDataFolder(instance)) return *ended;
    // A log-out right after an autostart may end Vantrel while it starts:
    // from here on, that ends it as its Quit command does.
    vantrel::TerminationSignals::holdFromNow();

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(vantrel::BundleInfo::main().currentVersion());
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    vantrel::LinuxBackends::install();
    // kill, Ctrl+C and the session ending quit as the Quit command does, so
    // windows save on close and MIDI clients leave the MIDI system.
    // Nobody is there to answer a question: the windows close without
    // asking, and what cannot be kept is said on the console. Start-up work
    // not run yet is dropped (a signal can come before the first window was
    // painted).
    QPointer<vantrel::VantrelApp> running;
    const auto quit = [&running](const std::string& why) {
        vantrel::ConsoleLog::write("ℹ️ Quitting" + why);
        if (running) {
            running->quitWithoutAsking();
            return;
        }
        vantrel::WindowCommands::quit();
    };
    vantrel::TerminationSignals terminationSignals(
        [quit](const std::string& signalName) { quit(" on " + signalName); });
    // So does the display ending under us (a log-out): our own X connections
    // survive it and say so, once.
    vantrel::X11Connection::setLossHandler([quit] { quit(": the connection to the X display was lost"); });
    // The Petal runtime and the screen tools hold windows: they go after the
    // application object's windows and before the application.
    std::optional<vantrel::ApplicationPetalRuntime> petalRuntime;

    vantrel::StoredPresetPetals petals(vantrel::PetalStore::shared());
    vantrel::VantrelApp::Setup setup;
    setup.scheduler = &vantrel::Scheduler::system();
    setup.ensureDefaultPetal = ensureDefaultPetal;
    setup.petals = &petals;
    setup.permissions = vantrel::LinuxBackends::permissionActions();
    setup.addInputServices = &vantrel::LinuxBackends::addInputServices;
    setup.startLiveInput = [](vantrel::GraphEngine& engine, QObject* owner) {
        vantrel::LinuxBackends::startLiveInput(engine, owner);
    };
    vantrel::VantrelApp vantrelApp(std::move(setup));
    running = &vantrelApp;
    // Later starts are answered once the window is on screen; until then they wait.
    // On a busy machine a later start can be heard before Qt has handled the
    // X events of what the user did to the window just before (minimising
    // it): the window is brought back once Qt has, from the state it is in.
    vantrel::QtX11CatchUp x11CatchUp;
    std::optional<vantrel::SingleInstanceListener> handOver;
    vantrelApp.afterStartUp([&handOver, &vantrelApp, &x11CatchUp] {
        if (!instance.holdsTheFolder()) return;
        handOver.emplace(instance, qEnvironmentVariable("XDG_RUNTIME_DIR"), [&vantrelApp, &x11CatchUp] {
            vantrel::ConsoleLog::write("ℹ️ Vantrel was started again: bringing its window to the front");
            x11CatchUp.afterPendingEvents([&vantrelApp] { vantrelApp.bringMainWindowToFront(); });
        });
        if (!handOver->isListening())
            vantrel::ConsoleLog::write("❌ A later start of Vantrel cannot reach this one (" + handOver->failure()
                                       + "): it will end without showing this window");
    });
    // The window manager's icon: decoding it and handing it over waits until
    // the window is on screen (the toolbar shows its own).
    vantrelApp.afterStartUp([] { QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/vantrel.png"))); });
    vantrel::PetalRuntimeController& runtime = petalRuntime.emplace().runtime();  // show-Petal actions reach it
    // The first Petal a note shows appears without drawing its pictures first.
    vantrel::PetalPreparation preparation(vantrelApp.engine(), vantrel::Scheduler::system(),
                                          [&runtime](const std::vector<vantrel::Uuid>& ids) { runtime.prepare(ids); });
    vantrelApp.afterStartUp([&preparation] { preparation.start(); });
    vantrel::MainWindow* window = vantrelApp.openMainWindow();
    if (vantrel::StartupProbe::requested()) vantrel::StartupProbe::arm(window);
    // Once the user's work is saved, what is left of ending waits for no
    // server that is ending too, and a further signal (log-out sends two,
    // Ctrl+C may come twice) ends the process at once; not before.
    const auto workSaved = [](int status) {
        vantrel::QuitDeadline::start(status);
        vantrel::TerminationSignals::endAtOnceFromNow(status);
    };
    // Qt ends the process with exit(1) when its own connection to the X
    // server breaks, which may come before any quitting: the work is saved
    // then too, unless quitting saved it first.
    vantrel::SaveBeforeExit saveBeforeExit([&vantrelApp, workSaved] {
        vantrelApp.saveUserWork();
        workSaved(1);
    });
    // After the application object's own handler, which saves.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&saveBeforeExit, &handOver, workSaved] {
        // A later start waits until this one has ended, then runs.
        if (handOver) handOver->close();
        saveBeforeExit.disarm();
        workSaved(0);
    });
    return app.exec();
}
