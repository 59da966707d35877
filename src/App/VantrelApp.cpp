#include "App/VantrelApp.h"

#include "App/DeferredStartUp.h"
#include "App/MainWindow.h"
#include "App/PetalGraphWindowHost.h"
#include "App/SceneWindow.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
#include "Infrastructure/BundleInfo.h"
#include "Infrastructure/NotificationHub.h"
#include "Platform/Time/Scheduler.h"
#include "Infrastructure/UpdateChecker.h"
#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStyleManager.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Platform.h"
#include "Platform/Workspace.h"
#include "UI/About/AboutView.h"
#include "UI/ApplicationPalette.h"
#include "UI/FilePanels/QtFilePanels.h"
#include "UI/Keys/ApplicationKeyCommand.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/UnkeptWorkSheet.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/WheelGuard.h"
#include "UI/WindowCommands.h"

#include <QApplication>
#include <QSessionManager>

#include <utility>

namespace vantrel {

namespace {

GraphEngineServices liveServices(Scheduler& scheduler, PresetPetalStore* petals,
                                 const std::function<void(GraphEngineServices&)>& addInputServices)
{
    GraphEngineServices services;
    services.scheduler = &scheduler;
    services.actions = &ExecutorActionRunner::shared();
    services.frontmostApplicationId = []() -> std::optional<std::string> {
        if (const auto app = Platform::workspace().frontmostApplication()) return app->applicationId;
        return std::nullopt;
    };
    services.petals = petals;
    services.keepWorkingGraph = true;
    if (addInputServices) addInputServices(services);
    return services;
}

void bringToFront(QWidget* window)
{
    // A minimised window comes back as it was before.
    window->setWindowState((window->windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    window->show();
    window->raise();
    window->activateWindow();
}

}  // namespace

VantrelApp::VantrelApp(Setup setup, QObject* parent)
    : QObject(parent),
      scheduler_(*setup.scheduler),
      permissions_(std::move(setup.permissions)),
      // The folders are in place before the engine reads anything.
      engine_((InitialAppSetup::performIfNeeded(nullptr),
               std::make_unique<GraphEngine>(true, liveServices(scheduler_, setup.petals, setup.addInputServices)))),
      undo_(new UndoManager(this)),
      themes_(ThemeManager::shared()),
      updates_(setup.makeUpdateChecker ? setup.makeUpdateChecker(this) : new UpdateChecker(this)),
      startUp_(new DeferredStartUp(scheduler_, this)),
      makeUpdateChecker_(std::move(setup.makeUpdateChecker)),
      userDefaults_(setup.userDefaults ? *setup.userDefaults : UserDefaults::shared()),
      filePanels_(setup.filePanels ? *setup.filePanels : QtFilePanels::shared())
{
    // Lent once the engine has loaded the canvas: what start-up shows is
    // where undo starts.
    engine_->setUndoManager(undo_);
    // Before the first window: every value control it makes is under the rule.
    new WheelGuard(this);
    // Also before it: the lists, menus and tool tips Qt draws in the theme.
    new ApplicationPalette(this);
    // The launch check is under way from now on; its request (which loads
    // the network and TLS libraries) and the input sources (X11 connections,
    // MIDI clients, device scans) wait until the first window is on screen.
    // Finding the default Petal reads every Petal of the store: with a large
    // store that would hold back the first window. It is in place before
    // live input can ask for a Petal.
    startUp_->add([seed = std::move(setup.ensureDefaultPetal)] { InitialAppSetup::seedDefaultPetal(seed); });
    updates_->holdRequests();
    startUp_->add([this] { updates_->releaseRequests(); });
    if (setup.startLiveInput)
        startUp_->add([this, start = std::move(setup.startLiveInput)] { start(*engine_, this); });

    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        beginQuitting();
        saveUserWork();
    });
    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::commitDataRequest, this, &VantrelApp::saveUserWork);
        connect(gui, &QGuiApplication::lastWindowClosed, this, [this] {
            if (QGuiApplication::quitOnLastWindowClosed()) beginQuitting();
        });
    }
    // Ctrl+Q in every window of Vantrel is this Quit command, also where
    // Qt would run no shortcut: a window under a modal sheet, a dialog or
    // menu without the command.
    WindowCommands::setQuitHandler(
        [this](QWidget* from) { quitCommand(from ? qobject_cast<MainWindow*>(from->window()) : nullptr); });
    new ApplicationKeyCommand(WindowCommands::quitKeys, [](QWidget* from) { WindowCommands::quit(from); }, this);
    // The widget taking the keyboard is alive, also while another window goes.
    if (auto* widgets = qobject_cast<QApplication*>(QCoreApplication::instance()))
        connect(widgets, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
            if (auto* main = now ? qobject_cast<MainWindow*>(now->window()) : nullptr) lastUsedMainWindow_ = main;
        });
}

VantrelApp::~VantrelApp()
{
    WindowCommands::setQuitHandler({});
    // Taken out of the list first: what a closing window still asks of the
    // application meets only windows that are whole.
    const QList<QPointer<MainWindow>> windows = std::exchange(mainWindows_, {});
    for (const QPointer<MainWindow>& w : windows) delete w.data();
    delete about_.data();
    delete petalEditor_.data();
    delete petalGraph_.data();
}

MainWindow* VantrelApp::openMainWindow()
{
    auto* window = new MainWindow(*this);
    mainWindows_.append(window);
    startUp_->waitFor(window);
    window->show();
    // A newcomer meets the welcome card over the first window, not an empty
    // canvas; it waits for the window's first paint like the rest of start-up.
    if (!welcomeConsidered_) {
        welcomeConsidered_ = true;
        startUp_->add([this, shown = QPointer<MainWindow>(window)] {
            if (shown) shown->showWelcomeIfDue(userDefaults_);
        });
    }
    return window;
}

void VantrelApp::afterStartUp(std::function<void()> work) { startUp_->add(std::move(work)); }

bool VantrelApp::startUpHasEnded() const { return startUp_->hasEnded(); }

QList<MainWindow*> VantrelApp::mainWindows() const
{
    QList<MainWindow*> open;
    for (const QPointer<MainWindow>& w : mainWindows_)
        if (w) open.append(w);
    return open;
}

MainWindow* VantrelApp::bringMainWindowToFront()
{
    MainWindow* window = lastUsedMainWindow_ && lastUsedMainWindow_->isVisible() ? lastUsedMainWindow_.data() : nullptr;
    if (!window) {
        const QList<MainWindow*> open = mainWindows();
        window = open.isEmpty() ? openMainWindow() : open.last();
    }
    bringToFront(window);
    return window;
}

QWidget* VantrelApp::window(const QString& id) const
{
    if (id == aboutWindowId) return about_;
    if (id == petalEditorWindowId) return petalEditor_;
    if (id == petalGraphWindowId) return petalGraph_;
    return nullptr;
}

QWidget* VantrelApp::openWindow(const QString& id)
{
    QWidget* target = nullptr;
    if (id == aboutWindowId) {
        if (!about_) {
            about_ = new AboutView(*updates_, BundleInfo::main(), QGuiApplication::windowIcon());
            about_->setAttribute(Qt::WA_DeleteOnClose);
        }
        target = about_;
    } else if (id == petalEditorWindowId) {
        if (!petalEditor_) {
            petalEditor_ = new SceneWindow(id, QStringLiteral("Petal Editor"), {1240, 780});
            petalEditor_->setAttribute(Qt::WA_DeleteOnClose);
            petalEditor_->setContent(
                new PetalEditorView(PetalEditorView::applicationServices(scheduler_), Platform::workspace(),
                                    PetalStyleManager::shared()));
        }
        target = petalEditor_;
    } else if (id == petalGraphWindowId) {
        if (!petalGraph_) {
            petalGraph_ = new SceneWindow(id, QStringLiteral("Petal Graph"), {1180, 760});
            petalGraph_->setAttribute(Qt::WA_DeleteOnClose);
            PetalGraphEditorServices services;
            services.scheduler = &scheduler_;
            services.graphs = &PetalGraphStore::shared();
            // Each entry's editor checks for updates once, with a checker of its own.
            services.makeUpdateChecker = makeUpdateChecker_ ? makeUpdateChecker_ : [](QObject* parent) {
                return new UpdateChecker(parent);
            };
            petalGraph_->setContent(new PetalGraphWindowHost(std::move(services), NotificationHub::shared()));
        }
        target = petalGraph_;
    }
    if (target) bringToFront(target);
    return target;
}

void VantrelApp::showAbout() { openWindow(aboutWindowId); }

void VantrelApp::checkForUpdatesCommand()
{
    openWindow(aboutWindowId);
    // The window shows the checking state as the check begins.
    scheduler_.schedule(0.5, this, [this] { updates_->checkForUpdates(); });
}

void VantrelApp::showPetalEditor() { openWindow(petalEditorWindowId); }

void VantrelApp::routeOpenPetalEditor(std::optional<Uuid> petal)
{
    openWindow(petalEditorWindowId);
    if (!petal) return;
    const Uuid id = *petal;
    scheduler_.schedule(0.2, this, [id] { NotificationHub::shared().postSelectPetalInEditor(id); });
}

void VantrelApp::routeOpenPetalGraph() { openWindow(petalGraphWindowId); }

void VantrelApp::beginQuitting()
{
    quitting_ = true;
    startUp_->abandon();
}

void VantrelApp::saveUserWork()
{
    if (const std::optional<QString> notKept = engine_->saveWorkingGraphNow()) {
        // Saved elsewhere as a preset (the question at quitting offers it),
        // the canvas is not lost: the next start opens that preset.
        const QString preset = engine_->activePresetPath();
        if (!preset.isEmpty() && !engine_->activePresetHasUnsavedChanges())
            ConsoleLog::write(QStringLiteral("ℹ️ The canvas is kept in %1; %2 could not be written: %3")
                                  .arg(preset, engine_->workingGraphFile(), *notKept)
                                  .toStdString());
        else
            ConsoleLog::write(
                QStringLiteral("❌ Not kept: the latest changes to the canvas could not be written to %1: %2")
                    .arg(engine_->workingGraphFile(), *notKept)
                    .toStdString());
    }
    if (!petalEditor_) return;
    if (auto* editor = qobject_cast<PetalEditorView*>(petalEditor_->content())) editor->controller().saveChanges();
}

bool VantrelApp::askBeforeLosingWork(MainWindow* window)
{
    const std::optional<QString> notKept = engine_->saveWorkingGraphNow();
    if (!notKept) return false;
    if (unkeptWork_) {  // the question is open already
        bringToFront(unkeptWork_->window());
        return true;
    }
    // Asked from a window without the canvas (the Petal editor): over the
    // main window used last.
    if (!window) window = bringMainWindowToFront();
    unkeptWork_ = UnkeptWorkSheet::ask(window->content(), *notKept, *engine_, filePanels_,
                                       [this] { quitWithoutAsking(); });
    return true;
}

void VantrelApp::quitCommand(MainWindow* window)
{
    if (askBeforeLosingWork(window)) return;
    quitWithoutAsking();
}

void VantrelApp::quitWithoutAsking()
{
    quittingWithoutAsking_ = true;
    beginQuitting();
    QApplication::closeAllWindows();
    // Windows that are not shown do not end the loop by closing.
    QCoreApplication::quit();
}

bool VantrelApp::mayClose(MainWindow* window)
{
    if (quittingWithoutAsking_) return true;
    for (MainWindow* other : mainWindows())
        if (other != window && other->isVisible()) return true;
    return !askBeforeLosingWork(window);
}

SheetOverlay* VantrelApp::unkeptWorkSheet() const { return unkeptWork_; }

}  // namespace vantrel
