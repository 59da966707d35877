#pragma once

#include "Core/Uuid.h"
#include "Infrastructure/InitialAppSetup.h"
#include "UI/Main/PermissionActions.h"

#include <QObject>
#include <QPointer>
#include <QString>

class QSettings;

#include <functional>
#include <memory>
#include <optional>

namespace vantrel {

class AboutView;
class DeferredStartUp;
class FilePanels;
class GraphEngine;
struct GraphEngineServices;
class MainWindow;
class PresetPetalStore;
class Scheduler;
class SceneWindow;
class SheetOverlay;
class ThemeManager;
class UndoManager;
class UpdateChecker;

// The application object: runs the start-up setup, then owns the live flow
// engine, its undo history, the theme manager and the update checker for the
// life of the process; opens the main windows and the single "about",
// "petal-editor" and "petal-graph" windows, and carries out the menu commands
// and the window-opening notifications.
class VantrelApp : public QObject {
    Q_OBJECT

public:
    static inline const QString aboutWindowId = QStringLiteral("about");
    static inline const QString petalEditorWindowId = QStringLiteral("petal-editor");
    static inline const QString petalGraphWindowId = QStringLiteral("petal-graph");

    struct Setup {
        Scheduler* scheduler = nullptr;  // the application's timers; required
        // Makes the application's update checker (it checks at once).
        std::function<UpdateChecker*(QObject* parent)> makeUpdateChecker;
        // Ensures the default Petal at start-up; none while no Petal store exists.
        InitialAppSetup::DefaultPetalSeeder ensureDefaultPetal;
        // Where the live engine's presets find and store their Petals.
        PresetPetalStore* petals = nullptr;
        PermissionActions permissions;
        // The user defaults that say whether the welcome card was seen;
        // none: the application's own (UserDefaults::shared()).
        QSettings* userDefaults = nullptr;
        // Adds the input layer's services (permission probe, scroll and
        // rotate monitors) before the live engine is built.
        std::function<void(GraphEngineServices&)> addInputServices;
        // Joins the built live engine to the input sources and starts them,
        // once the first window is on screen; whatever it makes is owned by
        // `owner` (the application).
        std::function<void(GraphEngine& engine, QObject* owner)> startLiveInput;
        // The panels that ask where to save the canvas when it cannot be kept
        // at quitting; none: the application's own (QtFilePanels::shared()).
        FilePanels* filePanels = nullptr;
    };

    explicit VantrelApp(Setup setup, QObject* parent = nullptr);
    ~VantrelApp() override;

    GraphEngine& engine() const { return *engine_; }
    // The undo history of the live engine's canvas, which every main window
    // shows: one history, whichever window made a change or undoes one.
    UndoManager& undoManager() const { return *undo_; }
    ThemeManager& themeManager() const { return themes_; }
    UpdateChecker& updateChecker() const { return *updates_; }
    Scheduler& scheduler() const { return scheduler_; }
    const PermissionActions& permissions() const { return permissions_; }

    // Opens a new main window; the first one opens at start-up and, once
    // start-up has ended, shows the welcome card while it is due.
    MainWindow* openMainWindow();
    // Runs `work` once the first main window is on screen (DeferredStartUp).
    void afterStartUp(std::function<void()> work);
    bool startUpHasEnded() const;
    QList<MainWindow*> mainWindows() const;
    // Brings the main window used last to the front, shown again if it was
    // minimised; opens one when none is open. A later start of Vantrel asks
    // for it.
    MainWindow* bringMainWindowToFront();
    // Opens one of the single windows by its id, or brings it to the front.
    QWidget* openWindow(const QString& id);
    // The single window with this id while it exists, else none.
    QWidget* window(const QString& id) const;

    // Menu commands.
    void showAbout();
    void checkForUpdatesCommand();
    void showPetalEditor();

    // Notification routes (each main window calls them).
    void routeOpenPetalEditor(std::optional<Uuid> petal);
    void routeOpenPetalGraph();

    // Saves what the user made that is not on disk yet (the working graph,
    // the Petal editor's draft), synchronously. Every way of quitting comes
    // here: the event loop ending (the Quit command, the last window closed,
    // a termination signal) and the session manager's request to save;
    // anything else that ends the process on purpose calls it first, and so
    // does an end forced on it (SaveBeforeExit). A canvas that cannot be
    // kept is said on the console, with the file and why.
    void saveUserWork();

    // Quitting began (a termination signal, the display going away, the
    // last window closed, the event loop ending): start-up work that has not
    // run yet is dropped, so no input, MIDI client or card starts on the way
    // out.
    void beginQuitting();
    bool isQuitting() const { return quitting_; }
    // The Quit command of `window`: quits once the canvas is kept (written
    // now when it holds changes); while it cannot be kept, asks first in a
    // sheet over the window (keep editing, save elsewhere, quit anyway), or
    // over the main window used last when the command came from another
    // window (the Petal editor, About, a popover: WindowCommands).
    void quitCommand(MainWindow* window);
    // Quits without asking: a termination signal, the display lost, "Quit
    // Anyway". What cannot be kept is said on the console.
    void quitWithoutAsking();
    // Whether `window` may close now. The last main window asks first, as
    // the Quit command does, while the canvas cannot be kept; the others
    // leave the canvas to the windows that stay.
    bool mayClose(MainWindow* window);
    // The question over a main window while it is asked.
    SheetOverlay* unkeptWorkSheet() const;

private:
    // Keeps the canvas now; when it cannot be kept, asks over `window` (none:
    // the main window used last) and returns true.
    bool askBeforeLosingWork(MainWindow* window);

    Scheduler& scheduler_;
    PermissionActions permissions_;
    std::unique_ptr<GraphEngine> engine_;
    UndoManager* undo_;
    ThemeManager& themes_;
    UpdateChecker* updates_;
    DeferredStartUp* startUp_;
    QList<QPointer<MainWindow>> mainWindows_;
    QPointer<MainWindow> lastUsedMainWindow_;
    QPointer<AboutView> about_;
    QPointer<SceneWindow> petalEditor_;
    QPointer<SceneWindow> petalGraph_;
    std::function<UpdateChecker*(QObject* parent)> makeUpdateChecker_;
    QSettings& userDefaults_;
    FilePanels& filePanels_;
    QPointer<SheetOverlay> unkeptWork_;
    bool welcomeConsidered_ = false;
    bool quitting_ = false;
    bool quittingWithoutAsking_ = false;
};

}  // namespace vantrel
