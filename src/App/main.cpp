#include "App/MainWindow.h"
#include "App/PetalPreparation.h"
#include "App/QuitDeadline.h"
#include "App/SaveBeforeExit.h"
#include "App/StartupProbe.h"
#include "App/VantrelApp.h"
#include "Infrastructure/BundleInfo.h"
#include "Platform/Time/Scheduler.h"
#include "LinuxBackends.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/ApplicationPetalRuntime.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Platform.h"
#include "Platform/TerminationSignals.h"
#include "Platform/X11/X11Connection.h"
#include "Petal/Persistence/StoredPresetPetals.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>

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
    if (!hasDisplay()) {
        std::fprintf(stderr, "Vantrel needs a graphical session: no DISPLAY or WAYLAND_DISPLAY is set.\n");
        return 1;
    }

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QApplication::setOrganizationName(QStringLiteral("Vantrel"));
    QApplication::setApplicationVersion(vantrel::BundleInfo::main().currentVersion());
    QApplication::setDesktopFileName(QStringLiteral("vantrel"));
    vantrel::LinuxBackends::install();
    // kill, Ctrl+C and the session ending quit as the Quit command does, so
    // windows save on close and MIDI clients leave the MIDI system.
    // Nobody is there to answer a question: the windows close without
    // asking, and what cannot be kept is said on the console.
    QPointer<vantrel::VantrelApp> running;
    const auto quit = [&running](const std::string& why) {
        vantrel::ConsoleLog::write("ℹ️ Quitting" + why);
        if (running) {
            running->quitWithoutAsking();
            return;
        }
        QApplication::closeAllWindows();
        // Windows that are not shown do not end the loop by closing.
        QCoreApplication::quit();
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
    // Qt ends the process with exit(1) when its own connection to the X
    // server breaks, which may come before any quitting: the work is saved
    // then too, unless quitting saved it first. Either way, once it is
    // saved, what is left of ending waits for no server that is ending too.
    vantrel::SaveBeforeExit saveBeforeExit([&vantrelApp] {
        vantrelApp.saveUserWork();
        vantrel::QuitDeadline::start(1);
    });
    // After the application object's own handler, which saves.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, [&saveBeforeExit] {
        saveBeforeExit.disarm();
        vantrel::QuitDeadline::start(0);
    });
    return app.exec();
}
