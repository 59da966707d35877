#include "App/VantrelApp.h"

#include "App/MainWindow.h"
#include "App/PetalGraphWindowHost.h"
#include "App/SceneWindow.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/LabelDefinition.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphEngine.h"
#include "Infrastructure/AppStorageKeys.h"
#include "Engine/UndoManager.h"
#include "Engine/VantrelPresetDocument.h"
#include "Engine/WorkingGraphKeeper.h"
#include "Infrastructure/NotificationHub.h"
#include "Infrastructure/UpdateChecker.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorFlower.h"
#include "Petal/Editor/PetalEditorEntries.h"
#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Editor/PetalGraphEditorView.h"
#include "Petal/Editor/PetalGraphFile.h"
#include "Petal/Editor/PetalGraphToolbar.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalScreenTools.h"
#include "Petal/Runtime/PetalTargetRunner.h"
#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Platform.h"
#include "Support/FileBytes.h"
#include "Support/DocumentSizeLimit.h"
#include "Support/FileDialogAnswer.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/PermissionBitsEnforced.h"
#include "Support/RenderToPng.h"
#include "UI/About/AboutView.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/SaveToastView.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Main/UnkeptWorkSheet.h"
#include "UI/Settings/FakeFilePanels.h"
#include "UI/Settings/SettingsView.h"
#include "UI/Toolbar/MainToolbar.h"
#include "UI/Toolbar/PresetBrowserModel.h"
#include "UI/Toolbar/PresetBrowserView.h"
#include "UI/Toolbar/PresetCatalogue.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "UI/Toolbar/SheetOverlay.h"
#include "UI/Toolbar/ToolbarButton.h"
#include "UI/Welcome/WelcomeSplashView.h"
#include "UI/Theme/ThemeManager.h"
#include "UI/VTTheme.h"
#include "Support/WaitFor.h"
#include "Support/TypingIntoFields.h"
#include "Support/WheelOver.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSpinBox>
#include <QToolTip>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QElapsedTimer>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace vantrel;

namespace {

class VantrelAppTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test starts on an empty canvas: the working graph an earlier
        // test left goes.
        QFile::remove(dataFolder() + "/Vantrel/graph.json");
        UserDefaults::shared().remove("Vantrel.lastLoadedFlowPath");
        server.answer(200, R"({"latestVersion":"0.1","minSupportedVersion":"0.1","changelog":"","downloadUrl":""})");
        // The tests drive the window beneath: the welcome card was seen.
        defaults.setValue(AppStorageKeys::hasSeenWelcome, true);
        start();
    }

    // A new application over the same user defaults.
    void start(std::function<UpdateChecker*(QObject*)> makeUpdateChecker = {})
    {
        app.reset();
        VantrelApp::Setup setup;
        setup.scheduler = &scheduler;
        setup.makeUpdateChecker = makeUpdateChecker ? std::move(makeUpdateChecker) : [this](QObject* parent) {
            return new UpdateChecker(server.url(), QStringLiteral("1.0.0"), parent);
        };
        setup.ensureDefaultPetal = [this]() -> std::optional<std::string> {
            // The folders exist before the Petal is asked for.
            foldersBeforeSeed = QFileInfo(dataFolder() + "/Vantrel/Petals/Backups").isDir();
            ++seedCalls;
            return std::nullopt;
        };
        setup.userDefaults = &defaults;
        setup.startLiveInput = [this](GraphEngine&, QObject*) { ++liveInputStarts; };
        setup.permissions.openHelp = [this](PermissionHelpTopic) { return helpFailure; };
        setup.filePanels = filePanelsInUse;
        app = std::make_unique<VantrelApp>(std::move(setup));
        connect();
    }
    void TearDown() override { app.reset(); }

    static QString dataFolder() { return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation); }

    void connect()
    {
        QObject::connect(&NotificationHub::shared(), &NotificationHub::selectPetalInEditor, app.get(),
                         [this](Uuid id) { selected.push_back(id); });
    }

    static QAction* action(MainWindow* window, const QString& text)
    {
        for (QAction* a : window->menuBar()->findChildren<QAction*>())
            if (a->text() == text) return a;
        return nullptr;
    }

    QTemporaryDir settingsFolder;
    QSettings defaults{settingsFolder.filePath(QStringLiteral("Vantrel.conf")), QSettings::IniFormat};
    std::optional<QString> helpFailure;
    test::FakeFilePanels panels;
    // The panels the next start() uses; none: the application's own.
    FilePanels* filePanelsInUse = &panels;
    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    std::unique_ptr<VantrelApp> app;
    std::vector<Uuid> selected;
    int seedCalls = 0;
    int liveInputStarts = 0;
    bool foldersBeforeSeed = false;
};

}  // namespace

TEST_F(VantrelAppTest, StartUpRunsTheSetupThenOwnsEngineThemesAndOneCheck)
{
    EXPECT_EQ(seedCalls, 0) << "the default Petal waits for the end of start-up";
    EXPECT_FALSE(app->engine().editingOnly());
    EXPECT_EQ(&app->themeManager(), &ThemeManager::shared());
    EXPECT_TRUE(QTest::qWaitFor([&] { return server.requestCount() == 1; }, test::eventDeadlineMilliseconds));
    EXPECT_EQ(app->window(VantrelApp::aboutWindowId), nullptr) << "the launch check opens no window";

    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    EXPECT_EQ(window->windowTitle(), "Vantrel");
    EXPECT_EQ(app->engine().undoManager(), window->undoManager());
    EXPECT_TRUE(QTest::qWaitFor([&] { return seedCalls == 1; }, test::eventDeadlineMilliseconds))
        << "the default Petal is seeded once start-up has ended";
    EXPECT_TRUE(foldersBeforeSeed);
    test::renderToPng(*window, "application-main-window");
}

namespace {

// Counts the paint events of every widget.
class PaintCounter : public QObject {
public:
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) ++paints;
        return false;
    }
};

}  // namespace

// A widget that asks for a repaint while it paints keeps the processor busy
// for as long as its window is open. Once the first frames are done, a
// quiet spell comes within the deadline.
void expectPaintingStops(const char* what)
{
    PaintCounter counter;
    QElapsedTimer waited;
    waited.start();
    bool quiet = false;
    while (!quiet && waited.elapsed() < test::eventDeadlineMilliseconds) {
        const int before = counter.paints;
        QTest::qWait(250);
        quiet = counter.paints == before;
    }
    EXPECT_TRUE(quiet) << what << ": " << counter.paints << " paints in " << waited.elapsed() << " ms";
}

TEST_F(VantrelAppTest, IdleWindowsStopPainting)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    expectPaintingStops("the main window");
    for (const QString& id : {VantrelApp::petalEditorWindowId, VantrelApp::petalGraphWindowId, VantrelApp::aboutWindowId}) {
        QWidget* opened = app->openWindow(id);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(opened, test::eventDeadlineMilliseconds));
        expectPaintingStops(qPrintable(id));
    }
}

TEST_F(VantrelAppTest, TheApplicationKeepsTheWheelOffUnfocusedValueControlsOfEveryWindow)
{
    app->openMainWindow();
    // Controls of a window made after start-up, as any later view makes them.
    QWidget window;
    auto* column = new QVBoxLayout(&window);
    auto* field = new QLineEdit;  // where the user types, first in the window
    column->addWidget(field);
    auto* menu = new QComboBox;
    menu->addItems({"One", "Two", "Three"});
    menu->setCurrentIndex(1);
    auto* spin = new QSpinBox;
    spin->setValue(5);
    column->addWidget(menu);
    column->addWidget(spin);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    field->setFocus();
    for (QWidget* control : {static_cast<QWidget*>(menu), static_cast<QWidget*>(spin)}) {
        const QString before = test::shownValue(control);
        ASSERT_TRUE(test::wheelOver(control, -120));
        EXPECT_EQ(test::shownValue(control), before) << test::describe(control);
        EXPECT_FALSE(control->hasFocus()) << test::describe(control);
    }
}

// The application draws what Qt draws itself (lists, menus, tool tips) in the
// colour theme for as long as it runs, and no longer.
TEST_F(VantrelAppTest, TheApplicationsPaletteAndToolTipsAreInTheTheme)
{
    for (const QPalette& palette : {QApplication::palette(), QToolTip::palette()}) {
        EXPECT_EQ(palette.color(QPalette::Inactive, QPalette::ToolTipBase), VTTheme::panel());
        EXPECT_EQ(palette.color(QPalette::Window), VTTheme::panel());
        EXPECT_EQ(palette.color(QPalette::Text), VTTheme::textMain());
    }
    app.reset();
    EXPECT_NE(QToolTip::palette().color(QPalette::Inactive, QPalette::ToolTipBase), VTTheme::panel());
}

TEST_F(VantrelAppTest, MenuCommandsCarryTheirShortcuts)
{
    MainWindow* window = app->openMainWindow();
    QAction* about = action(window, "About Vantrel");
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Comma));
    QAction* petals = action(window, "Petal Editor");
    ASSERT_NE(petals, nullptr);
    EXPECT_EQ(petals->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P));
    ASSERT_NE(action(window, "Check for Updates..."), nullptr);

    about->trigger();
    QWidget* aboutWindow = app->window(VantrelApp::aboutWindowId);
    ASSERT_NE(aboutWindow, nullptr);
    EXPECT_EQ(aboutWindow->windowTitle(), "About Vantrel");
    EXPECT_EQ(aboutWindow->size(), QSize(400, 400));
    about->trigger();
    EXPECT_EQ(app->window(VantrelApp::aboutWindowId), aboutWindow) << "a single window opens once";

    petals->trigger();
    QWidget* editor = app->window(VantrelApp::petalEditorWindowId);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Petal Editor");
    EXPECT_EQ(editor->size(), QSize(1240, 780));
}

TEST_F(VantrelAppTest, CheckForUpdatesOpensAboutAndChecksHalfASecondLater)
{
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->updateChecker().isChecking(); }, test::eventDeadlineMilliseconds));
    const int before = server.requestCount();
    app->checkForUpdatesCommand();
    ASSERT_NE(app->window(VantrelApp::aboutWindowId), nullptr);
    EXPECT_FALSE(app->updateChecker().isChecking());
    scheduler.advance(0.49);
    EXPECT_FALSE(app->updateChecker().isChecking());
    scheduler.advance(0.01);
    EXPECT_TRUE(app->updateChecker().isChecking());
    auto* about = static_cast<AboutView*>(app->window(VantrelApp::aboutWindowId));
    EXPECT_EQ(about->status(), AboutView::Status::checking);

    // A second delayed call that lands while the check runs is ignored.
    server.hold();
    app->checkForUpdatesCommand();
    scheduler.advance(0.5);
    server.release();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !app->updateChecker().isChecking(); }, test::eventDeadlineMilliseconds));
    EXPECT_LE(server.requestCount(), before + 2);
}

TEST_F(VantrelAppTest, OpenPetalEditorSelectsThePetalTwoTenthsLater)
{
    app->openMainWindow();
    const Uuid petal = Uuid::random();
    NotificationHub::shared().postOpenPetalEditor(petal);
    QWidget* editor = app->window(VantrelApp::petalEditorWindowId);
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->isVisible());
    EXPECT_TRUE(selected.empty());
    scheduler.advance(0.2);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_EQ(selected[0], petal);

    // Without an id the window still opens, and nothing is selected.
    editor->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    NotificationHub::shared().postOpenPetalEditor(std::nullopt);
    EXPECT_NE(app->window(VantrelApp::petalEditorWindowId), nullptr);
    scheduler.advance(1);
    EXPECT_EQ(selected.size(), 1u);
}

TEST_F(VantrelAppTest, PetalEditorWindowShowsThePetalItWasOpenedForAndItsDraftIsKeptWithTheUsersWork)
{
    app->openMainWindow();
    const PetalDefinition petal = PetalDefinition::empty("Opened from an action", 3);
    PetalStore::shared().save(petal);
    NotificationHub::shared().postOpenPetalEditor(petal.id);
    auto* window = static_cast<SceneWindow*>(app->window(VantrelApp::petalEditorWindowId));
    ASSERT_NE(window, nullptr);
    auto* editor = qobject_cast<PetalEditorView*>(window->content());
    ASSERT_NE(editor, nullptr);
    EXPECT_GE(window->minimumSizeHint().width(), PetalEditorView::minimumWidth);
    scheduler.advance(0.2);
    EXPECT_EQ(editor->controller().selectedID(), petal.id);

    // The session manager's request to save, or an end that leaves no time
    // to quit, writes the draft at once, not at its autosave.
    editor->controller().flower().setName("Renamed as the session ended");
    ASSERT_TRUE(editor->controller().isAutosavePending());
    app->saveUserWork();
    EXPECT_EQ(PetalStore::shared().load(petal.id).name, "Renamed as the session ended");
    EXPECT_FALSE(editor->controller().isAutosavePending());
    EXPECT_TRUE(window->isVisible()) << "saving closed the editor";

    // Closing the window writes the draft it holds.
    editor->controller().flower().setName("Renamed before closing");
    window->close();
    EXPECT_EQ(PetalStore::shared().load(petal.id).name, "Renamed before closing");
    PetalStore::shared().remove(petal.id);
}

TEST_F(VantrelAppTest, EveryMainWindowRoutesTheNotificationsOnce)
{
    app->openMainWindow();
    app->openMainWindow();
    ASSERT_EQ(app->mainWindows().size(), 2);
    NotificationHub::shared().postOpenPetalEditor(Uuid::random());
    scheduler.advance(0.2);
    EXPECT_EQ(selected.size(), 2u) << "one selection per main window";

    NotificationHub::shared().postOpenPetalGraph({});
    QWidget* graph = app->window(VantrelApp::petalGraphWindowId);
    ASSERT_NE(graph, nullptr);
    EXPECT_EQ(graph->windowTitle(), "Petal Graph");
    EXPECT_EQ(graph->size(), QSize(1180, 760));
}

// A later start of Vantrel asks for the main window the user worked in last:
// it comes back to the front, also from minimised; with none open, one opens.
TEST_F(VantrelAppTest, ALaterStartBringsTheMainWindowUsedLastToTheFront)
{
    MainWindow* first = app->openMainWindow();
    MainWindow* second = app->openMainWindow();
    // The user works in a window: it has the keyboard.
    const auto use = [](MainWindow* window) {
        window->activateWindow();
        return test::waitFor([&] {
            return window->isActiveWindow() && QApplication::focusWidget()
                   && QApplication::focusWidget()->window() == window;
        });
    };
    ASSERT_TRUE(use(second));
    ASSERT_TRUE(use(first));
    first->showMinimized();
    ASSERT_TRUE(first->isMinimized());

    EXPECT_EQ(app->bringMainWindowToFront(), first);
    EXPECT_FALSE(first->isMinimized());
    EXPECT_TRUE(first->isVisible());
    EXPECT_TRUE(test::waitFor([&] { return first->isActiveWindow(); }));
    EXPECT_EQ(app->mainWindows().size(), 2);

    delete first;
    EXPECT_EQ(app->bringMainWindowToFront(), second);
    delete second;
    MainWindow* opened = app->bringMainWindowToFront();
    ASSERT_NE(opened, nullptr);
    EXPECT_TRUE(opened->isVisible());
    EXPECT_EQ(app->mainWindows(), QList<MainWindow*>{opened});
}

namespace {

// The screen tools play no part in running a flow.
class NoScreenTools final : public PetalScreenTools {
public:
    void toggleCursorHighlight(const PetalCursorHighlightConfig&) override {}
    void toggleZoomToCursor(const PetalZoomToCursorConfig&) override {}
    void toggleAnnotation(const PetalAnnotateConfig&) override {}
    void showCursorHighlight(const PetalCursorHighlightConfig&) override {}
    void showAnnotation(const PetalAnnotateConfig&) override {}
};

}  // namespace

TEST_F(VantrelAppTest, AnEntrysGraphOpenedFromThePetalEditorIsSavedToItsFileAndRunWhenTheEntryIsChosen)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString samples = home.filePath("Samples");
    ASSERT_TRUE(QDir().mkpath(samples));
    app->openMainWindow();
    PetalDefinition petal = PetalDefinition::empty("Graph owner", 3);
    const PetalEntry entry{.name = "Drums", .target = PetalTarget::Folder{"~/Documents"}};
    petal.leaves[0].module = PetalModule::SingleAction{entry};
    PetalStore::shared().save(petal);

    // The Petal editor opens the entry's graph...
    NotificationHub::shared().postOpenPetalEditor(petal.id);
    auto* petalWindow = static_cast<SceneWindow*>(app->window(VantrelApp::petalEditorWindowId));
    ASSERT_NE(petalWindow, nullptr);
    auto* petalEditor = qobject_cast<PetalEditorView*>(petalWindow->content());
    ASSERT_NE(petalEditor, nullptr);
    scheduler.advance(0.2);
    ASSERT_EQ(petalEditor->controller().selectedID(), petal.id);
    petalEditor->controller().entries().openPetalGraph(petal.leaves[0].id, entry.id);

    // ...and the graph window shows it.
    auto* graphWindow = static_cast<SceneWindow*>(app->window(VantrelApp::petalGraphWindowId));
    ASSERT_NE(graphWindow, nullptr);
    EXPECT_TRUE(graphWindow->isVisible());
    auto* host = qobject_cast<PetalGraphWindowHost*>(graphWindow->content());
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return host->editor() && host->editor()->file().statusMessage(); }, test::eventDeadlineMilliseconds));
    PetalGraphEditorView* graph = host->editor();
    EXPECT_EQ(graph->entryID(), entry.id);
    EXPECT_EQ(graph->toolbar()->entryNameLabel()->text(), "Drums");
    EXPECT_EQ(graph->engine().graph().name, "Drums Graph");
    EXPECT_EQ(graph->engine().graph(), PetalGraphStore::shared().load(entry.id));

    // A node added there, pointed at a folder as its inspector would, and saved.
    QTest::mouseClick(graph->library()->button(QStringLiteral("Open Folder")), Qt::LeftButton);
    Graph edited = graph->engine().graph();
    ASSERT_EQ(edited.nodes.size(), 2u);
    edited.nodes.back().kind = ActionDefinition{OutputType::OpenFinderPath{samples.toStdString()}, "Samples", {}};
    graph->engine().setGraph(edited);
    QTest::mouseClick(graph->toolbar()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(PetalGraphStore::shared().load(entry.id), edited);

    // Choosing the entry runs the saved graph.
    auto opener = std::make_unique<MemoryUrlOpener>();
    MemoryUrlOpener* urls = opener.get();
    Platform::setUrlOpener(std::move(opener));
    const std::vector<PetalEntry> stored = PetalStore::shared().load(petal.id).leaves[0].module.entries();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].target.kind(), PetalTarget::Kind::flow);
    MemoryClipboard clipboard;
    NoScreenTools tools;
    PetalTargetRunner(PetalGraphStore::shared(), clipboard, tools).run(stored[0]);
    EXPECT_THAT(urls->openedUrls, ::testing::Contains(QUrl::fromLocalFile(samples)));

    graphWindow->close();
    petalWindow->close();
    PetalStore::shared().remove(petal.id);
    PetalGraphStore::shared().remove(entry.id);
}

TEST_F(VantrelAppTest, WithoutAMainWindowTheNotificationsOpenNothing)
{
    NotificationHub::shared().postOpenPetalEditor(Uuid::random());
    NotificationHub::shared().postOpenPetalGraph({});
    EXPECT_EQ(app->window(VantrelApp::petalEditorWindowId), nullptr);
    EXPECT_EQ(app->window(VantrelApp::petalGraphWindowId), nullptr);
}

TEST_F(VantrelAppTest, EachMainWindowHasItsOwnContentButOneEngine)
{
    MainWindow* first = app->openMainWindow();
    MainWindow* second = app->openMainWindow();
    EXPECT_NE(&first->content()->canvas(), &second->content()->canvas());
    EXPECT_EQ(first->content()->librarySlot()->panelWidth(), 220);
    EXPECT_EQ(second->content()->inspectorSlot()->panelWidth(), 300);
}

namespace {

struct MenuItem {
    QString text;
    QKeySequence shortcut;
    friend bool operator==(const MenuItem&, const MenuItem&) = default;
    friend void PrintTo(const MenuItem& item, std::ostream* os)
    {
        *os << item.text.toStdString() << " [" << item.shortcut.toString().toStdString() << "]";
    }
};

// The menu bar as a user reads it: each menu's title (without its
// mnemonic) and its items with their shortcuts.
std::vector<std::pair<QString, std::vector<MenuItem>>> menuStructure(MainWindow* window)
{
    std::vector<std::pair<QString, std::vector<MenuItem>>> menus;
    for (QAction* top : window->menuBar()->actions()) {
        std::vector<MenuItem> items;
        for (QAction* item : top->menu()->actions())
            if (!item->isSeparator()) items.push_back({item->text(), item->shortcut()});
        menus.emplace_back(QString(top->text()).remove(QLatin1Char('&')), items);
    }
    return menus;
}

}  // namespace

// File (ending with Quit), Edit, Window and Help (About), with the keys a
// Linux user presses for them.
TEST_F(VantrelAppTest, TheMenusFollowALinuxDesktop)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    const auto menus = menuStructure(window);
    using Items = std::vector<MenuItem>;
    const std::vector<std::pair<QString, Items>> expected{
        {"File", Items{{"New Window", QKeySequence(Qt::CTRL | Qt::Key_N)},
                       {"Revert to Saved", QKeySequence()},
                       {"Close Window", QKeySequence(Qt::CTRL | Qt::Key_W)},
                       {"Quit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
        {"Edit", Items{{"Undo", QKeySequence(Qt::CTRL | Qt::Key_Z)},
                       {"Redo", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}}},
        {"Window", Items{{"Minimize", QKeySequence(Qt::CTRL | Qt::Key_M)},
                         {"Petal Editor", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)}}},
        {"Help", Items{{"Check for Updates...", QKeySequence()},
                       {"About Vantrel", QKeySequence(Qt::CTRL | Qt::Key_Comma)}}},
    };
    EXPECT_EQ(menus, expected);
    EXPECT_EQ(action(window, "Redo")->shortcuts(),
              (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    // Each menu opens with Alt and its first letter.
    for (QAction* top : window->menuBar()->actions())
        EXPECT_TRUE(top->text().startsWith(QLatin1Char('&'))) << top->text().toStdString();

    // A picture of each menu, open under the menu bar.
    for (QAction* top : window->menuBar()->actions()) {
        QMenu* menu = top->menu();
        menu->popup(window->mapToGlobal(window->menuBar()->actionGeometry(top).bottomLeft()));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu, test::eventDeadlineMilliseconds));
        test::renderToPng(*menu, QStringLiteral("menu-") + QString(top->text()).remove(QLatin1Char('&')).toLower());
        menu->hide();
    }
    test::renderToPng(*window->menuBar(), "menu-bar");

    // Quit closes every window, as the desktop's session end does.
    app->openMainWindow();
    action(window, "Quit")->trigger();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(app->mainWindows().isEmpty());
}

// "Clear" says that Edit > Undo (Ctrl+Z) brings the graph back; it does.
TEST_F(VantrelAppTest, CtrlZBringsBackWhatClearRemoved)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
    Graph graph("Set");
    graph.nodes.emplace_back(LabelDefinition("One"), Point{100, 100});
    graph.nodes.emplace_back(LabelDefinition("Two"), Point{300, 100});
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    app->engine().setGraph(graph);

    MainToolbar* toolbar = window->content()->toolbar();
    QTest::mouseClick(toolbar->button(QStringLiteral("Clear")), Qt::LeftButton);
    PresetConfirmation* ask = toolbar->clearConfirmation();
    ASSERT_NE(ask, nullptr);
    EXPECT_EQ(ask->message(),
              "Are you sure you want to delete all nodes and connections? Edit > Undo (Ctrl+Z) brings them back.");
    test::renderToPng(*window, "main-window-clear-question");
    QTest::mouseClick(ask->actionButton(), Qt::LeftButton);
    ASSERT_TRUE(app->engine().graph().nodes.empty());

    QWidget* typedInto = QApplication::focusWidget() ? QApplication::focusWidget() : window;
    ASSERT_EQ(typedInto->window(), window);
    QTest::keyClick(typedInto, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(app->engine().graph().nodes.size(), 2u);
    EXPECT_EQ(app->engine().graph().connections.size(), 1u);
    EXPECT_EQ(app->engine().graph().name, "Set");
}

TEST_F(VantrelAppTest, OnlyABuildWithAnUpdateHostOffersCheckForUpdates)
{
    start([](QObject* parent) { return new UpdateChecker(QUrl(), QStringLiteral("1.0.0"), parent); });
    MainWindow* window = app->openMainWindow();
    EXPECT_EQ(action(window, "Check for Updates..."), nullptr);
    const auto menus = menuStructure(window);
    ASSERT_EQ(menus.back().first, "Help");
    EXPECT_EQ(menus.back().second, (std::vector<MenuItem>{{"About Vantrel", QKeySequence(Qt::CTRL | Qt::Key_Comma)}}));
    // No separator is left alone above About.
    EXPECT_FALSE(window->menuBar()->actions().back()->menu()->actions().front()->isSeparator());
}

// The settings sheet is a dialog of the main window: a help page the desktop
// cannot open is said in the toast of the window that opened it.
TEST_F(VantrelAppTest, AHelpPageTheDesktopCannotOpenIsSaidInTheWindowThatAsked)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    helpFailure = QStringLiteral("No application on this desktop opens it. The page is /tmp/help.html.");
    window->content()->toolbar()->button(QStringLiteral("Settings"))->click();
    auto* settings = window->findChild<SettingsView*>();
    ASSERT_NE(settings, nullptr);
    auto* openHelp = settings->findChild<QAbstractButton*>(QStringLiteral("Open Help"));
    ASSERT_NE(openHelp, nullptr);
    openHelp->click();
    SaveToastView* toast = window->content()->saveToastView();
    EXPECT_TRUE(toast->isVisible());
    EXPECT_EQ(toast->messageText(), "Couldn't open the help page");
    EXPECT_EQ(toast->detailText(), *helpFailure);
    settings->window()->close();
}

class WelcomeAtStartTest : public VantrelAppTest {
protected:
    void SetUp() override
    {
        VantrelAppTest::SetUp();
        defaults.remove(AppStorageKeys::hasSeenWelcome);  // a new user
        start();
    }

    // The first main window once start-up has ended, and its welcome sheet.
    std::pair<MainWindow*, SheetOverlay*> firstWindow()
    {
        MainWindow* window = app->openMainWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
        QApplication::setActiveWindow(window);
        // The card follows the first paint, with the rest of start-up.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app->startUpHasEnded(); }, test::eventDeadlineMilliseconds));
        return {window, window->welcomeSheet()};
    }
    static WelcomeSplashView* card(SheetOverlay* sheet) { return qobject_cast<WelcomeSplashView*>(sheet->card()); }
};

TEST_F(WelcomeAtStartTest, ANewUserMeetsTheWelcomeCardOverTheFirstWindow)
{
    auto [window, sheet] = firstWindow();
    ASSERT_NE(sheet, nullptr) << "no welcome card at the first start";
    ASSERT_NE(card(sheet), nullptr);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_EQ(sheet->parentWidget(), window->content());
    EXPECT_EQ(sheet->geometry(), window->content()->rect());
    EXPECT_GE(card(sheet)->width(), 480);
    EXPECT_TRUE(card(sheet)->getStartedButton()->hasFocus());
    test::renderToPng(*window, "welcome-over-main-window");

    // Keys meant for the canvas beneath do nothing while the card shows, and
    // the wheel changes no control.
    const std::size_t nodes = app->engine().graph().nodes.size();
    for (const test::ShortcutKey& key : test::graphShortcutKeys)
        QTest::keyClick(QApplication::focusWidget(), key.key, key.modifiers);
    EXPECT_EQ(app->engine().graph().nodes.size(), nodes);
    EXPECT_TRUE(sheet->isVisible());
    EXPECT_TRUE(card(sheet)->dontShowAgain());
    test::wheelOverEveryValueControl(sheet);
    EXPECT_TRUE(card(sheet)->dontShowAgain());

    // A second window never shows it.
    MainWindow* second = app->openMainWindow();
    EXPECT_EQ(second->welcomeSheet(), nullptr);
}

TEST_F(WelcomeAtStartTest, QuittingBeforeTheFirstPaintShowsNoCardAndStartsNoInput)
{
    struct Case {
        const char* how;
        std::function<void(VantrelApp&, MainWindow*)> quit;
    };
    const Case cases[] = {
        {"a termination signal",
         [](VantrelApp& app, MainWindow*) {
             app.beginQuitting();
             QApplication::closeAllWindows();
         }},
        {"the last window closed",
         [](VantrelApp&, MainWindow* window) {
             window->close();
             // As the event loop says it when the last window closed.
             emit qGuiApp->lastWindowClosed();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        start();
        liveInputStarts = 0;
        QPointer<MainWindow> window = app->openMainWindow();
        c.quit(*app, window);
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, test::eventDeadlineMilliseconds));
        QTest::qWait(100);  // turns of the event loop in which nothing may start
        EXPECT_EQ(liveInputStarts, 0);
        EXPECT_TRUE(app->isQuitting());
        for (QWidget* top : QApplication::topLevelWidgets())
            EXPECT_EQ(top->findChild<SheetOverlay*>(), nullptr) << "a card was shown on the way out";
    }
}

TEST_F(WelcomeAtStartTest, GetStartedWithDontShowAgainEndsIt)
{
    auto [window, sheet] = firstWindow();
    ASSERT_NE(sheet, nullptr);
    QPointer<SheetOverlay> shown = sheet;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);  // "Get Started" has the keyboard
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
    EXPECT_TRUE(window->content()->toolbar()->isEnabled());
    EXPECT_TRUE(defaults.value(AppStorageKeys::hasSeenWelcome).toBool());

    start();
    auto [again, none] = firstWindow();
    EXPECT_EQ(none, nullptr) << "the card came back after Get Started with Don't show again";
}

TEST_F(WelcomeAtStartTest, WithoutDontShowAgainOrClosedWithEscapeItComesBack)
{
    struct Case {
        const char* how;
        std::function<void(WelcomeSplashView*)> leave;
    };
    const Case cases[] = {
        {"Get Started with the switch off",
         [](WelcomeSplashView* card) {
             QTest::mouseClick(card->findChild<QCheckBox*>(QStringLiteral("Don't show again")), Qt::LeftButton);
             ASSERT_FALSE(card->dontShowAgain());
             card->getStartedButton()->click();
         }},
        {"Escape", [](WelcomeSplashView*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        start();
        auto [window, sheet] = firstWindow();
        ASSERT_NE(sheet, nullptr);
        QPointer<SheetOverlay> shown = sheet;
        c.leave(card(sheet));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(shown.isNull());
        EXPECT_FALSE(defaults.value(AppStorageKeys::hasSeenWelcome, false).toBool());

        start();
        auto [again, back] = firstWindow();
        EXPECT_NE(back, nullptr) << "the card did not come back at the next start";
    }
}

TEST_F(VantrelAppTest, TheCanvasIsKeptAfterAPauseAndAtQuitAndShownAtTheNextStart)
{
    const QString kept = dataFolder() + "/Vantrel/graph.json";
    const auto onDisk = [&] {
        QFile file(kept);
        return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string();
    };
    app->engine().setGraph(Graph("Drawn"));
    scheduler.advance(WorkingGraphKeeper::quietPause);
    EXPECT_TRUE(test::waitFor([&] { return onDisk() == json::writeDocument(Graph("Drawn")); }));

    // Every way of quitting saves what the pause has not written yet.
    app->engine().setGraph(Graph("Drawn, then quit"));
    app->saveUserWork();
    EXPECT_EQ(onDisk(), json::writeDocument(Graph("Drawn, then quit")));

    app.reset();
    start();
    EXPECT_EQ(app->engine().graph().name, "Drawn, then quit");
}

// A name typed into the inspector and not yet confirmed when Vantrel quits
// (Ctrl+Q, or a signal at log-out) is kept with the canvas: the field stores
// it as its window closes, before the last save.
TEST_F(VantrelAppTest, ANameStillBeingTypedWhenVantrelQuitsIsKept)
{
    const QString kept = dataFolder() + "/Vantrel/graph.json";
    struct Way {
        const char* what;
        std::function<void(MainWindow*)> quit;
    };
    const Way ways[] = {
        {"the Quit command", [](MainWindow* window) { action(window, "Quit")->trigger(); }},
        {"a termination signal", [this](MainWindow*) { app->quitWithoutAsking(); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        start();
        MainWindow* window = app->openMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
        Graph graph("Named");
        graph.nodes.emplace_back(LabelDefinition("Note", 16, "Note"), Point{100, 100});
        app->engine().setGraph(graph);
        window->content()->canvas().setSelectedNodeID(graph.nodes[0].id);
        QCoreApplication::processEvents();
        auto* name = window->findChild<QLineEdit*>(QStringLiteral("nodeName"));
        ASSERT_NE(name, nullptr);
        name->setFocus();
        name->selectAll();
        QTest::keyClicks(name, "Kept");

        way.quit(window);
        app->saveUserWork();  // as the end of the event loop does
        QFile file(kept);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const Graph onDisk = json::decodeDocument<Graph>(file.readAll().toStdString());
        ASSERT_EQ(onDisk.nodes.size(), 1u);
        EXPECT_EQ(onDisk.nodes[0].kind.name(), "Kept");
    }
}

TEST_F(VantrelAppTest, RevertToSavedIsOfferedWhileTheCanvasHoldsChangesNotSavedInThePreset)
{
    MainWindow* window = app->openMainWindow();
    QAction* revert = action(window, "Revert to Saved");
    ASSERT_NE(revert, nullptr);
    EXPECT_FALSE(revert->isEnabled()) << "no preset is active";

    QTemporaryDir presets;
    GraphEngine& engine = app->engine();
    engine.setGraph(Graph("Live"));
    ASSERT_TRUE(engine.saveFlow(presets.filePath("Live.json"), true));
    EXPECT_FALSE(revert->isEnabled());
    engine.setGraph(Graph("Live, edited"));
    EXPECT_TRUE(revert->isEnabled());

    revert->trigger();
    EXPECT_EQ(engine.graph().name, "Live");
    EXPECT_FALSE(revert->isEnabled());
    // Undo brings the changes back.
    window->undoManager()->undo();
    EXPECT_EQ(engine.graph().name, "Live, edited");
    EXPECT_TRUE(revert->isEnabled());
}

namespace {

CanvasScene& canvasOf(MainWindow* window)
{
    return static_cast<NodeCanvasView*>(window->content()->canvasArea())->scene();
}

// A key pressed over the canvas of the window, made active, as a user presses it.
void press(MainWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
    canvasOf(window).setFocus();
    QTest::keyClick(&canvasOf(window), key, modifiers);
}

// Every field of every node and connection, in order.
std::string whole(const Graph& graph) { return json::writeDocument(graph); }

// Presets in the folder the preset browser lists, removed again at the end.
struct PresetFiles {
    explicit PresetFiles(QStringList names)
    {
        QDir().mkpath(PresetCatalogue::presetsDirectory());
        for (const QString& name : names) paths << PresetCatalogue::presetsDirectory() + "/" + name + ".json";
    }
    ~PresetFiles()
    {
        for (const QString& path : paths) QFile::remove(path);
    }
    QStringList paths;
};

// The main window over a canvas that cannot be kept: its written form is
// larger than a read takes, so "Save Failed" says so after the pause.
class UnkeptCanvasTest : public VantrelAppTest {
protected:
    void SetUp() override
    {
        VantrelAppTest::SetUp();
        ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
        window = app->openMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    }
    void TearDown() override
    {
        ConsoleLog::setSink({});
        VantrelAppTest::TearDown();
    }

    void drawTooMuch()
    {
        app->engine().setGraph(Graph(std::string(2 * limit, 'x')));
        scheduler.advance(WorkingGraphKeeper::quietPause);
        ASSERT_TRUE(test::waitFor([&] { return app->engine().persistenceErrorTitle() == "Save Failed"; }));
    }
    UnkeptWorkSheet* question() const
    {
        SheetOverlay* sheet = app->unkeptWorkSheet();
        return sheet ? static_cast<UnkeptWorkSheet*>(sheet->card()) : nullptr;
    }
    bool quitted()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return app->mainWindows().isEmpty();
    }
    bool said(const std::string& start) const
    {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.rfind(start, 0) == 0; });
    }

    static constexpr qint64 limit = 4096;
    test::DocumentSizeLimit lowered{limit};
    MainWindow* window = nullptr;
    std::vector<std::string> lines;
};

}  // namespace

// With a preset active: a node switched off with "0", then the canvas
// replaced from the window (File > Revert to Saved, a preset opened in the
// preset browser, the toolbar's Clear); Ctrl+Z brings the canvas back as it
// was and Ctrl+Shift+Z replaces it again.
TEST_F(VantrelAppTest, ReplacingTheWholeCanvasFromTheWindowIsUndoneWithCtrlZ)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    GraphEngine& engine = app->engine();
    MainToolbar* toolbar = window->content()->toolbar();
    QAction* revert = action(window, "Revert to Saved");
    PresetFiles files({"Undo Live", "Undo Other"});
    const QString live = files.paths[0];
    const QString other = files.paths[1];

    // Two presets with graphs of the same name and counts.
    for (const QString& path : {other, live}) {
        Graph graph("Live");
        graph.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note 60", {}}, Point{120, 200});
        graph.nodes.emplace_back(ActionDefinition{OutputType::MouseClick{}, "Press", {}}, Point{360, 200});
        graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
        engine.setGraph(graph);
        ASSERT_TRUE(engine.saveFlow(path, true));
    }

    struct Replacement {
        const char* name;
        std::function<void()> replace;
    };
    const std::vector<Replacement> replacements = {
        {"File > Revert to Saved", [&] { revert->trigger(); }},
        {"a preset opened in the preset browser",
         [&] {
             toolbar->togglePresetBrowser();
             ASSERT_NE(toolbar->presetBrowser(), nullptr);
             auto* browser = toolbar->presetBrowser()->findChild<PresetBrowserView*>();
             ASSERT_NE(browser, nullptr);
             const auto listed = browser->model().catalogue().listedAt(other);
             ASSERT_TRUE(listed);
             browser->openPreset(*listed);
             ASSERT_EQ(engine.activePresetPath(), other);
         }},
        {"the toolbar's Clear",
         [&] {
             toolbar->clearGraph();
             ASSERT_NE(toolbar->clearConfirmation(), nullptr);
             toolbar->clearConfirmation()->actionButton()->click();
         }},
    };
    for (const Replacement& replacement : replacements) {
        SCOPED_TRACE(replacement.name);
        ASSERT_TRUE(engine.loadFlow(live, true));
        window->undoManager()->removeAllSteps();
        window->content()->canvas().setSelectedNodeID(engine.graph().nodes[0].id);
        press(window, Qt::Key_0);
        ASSERT_FALSE(engine.graph().nodes[0].enabled);
        const std::string edited = whole(engine.graph());
        ASSERT_TRUE(revert->isEnabled());

        replacement.replace();
        const std::string replaced = whole(engine.graph());
        ASSERT_NE(replaced, edited);

        press(window, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(whole(engine.graph()), edited);
        EXPECT_EQ(engine.activePresetPath().toStdString(), live.toStdString());
        EXPECT_TRUE(engine.activePresetHasUnsavedChanges());
        EXPECT_TRUE(revert->isEnabled()) << "the canvas differs from the preset again";
        EXPECT_FALSE(action(window, "Undo")->isEnabled()) << "one step";

        press(window, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(whole(engine.graph()), replaced);
    }
}

// With a preset active: 61 typed into the inspector's Data1 box and stored
// with Return, then File > Revert to Saved. The box keeps the keyboard, but
// with nothing typed since its value was stored Ctrl+Z and Ctrl+Shift+Z are
// the window's Undo and Redo; text typed and not yet stored keeps Ctrl+Z for
// the box's own text undo.
TEST_F(VantrelAppTest, CtrlZAfterRevertToSavedIsTheWindowsUndoWhileAFieldWithNothingTypedHasTheKeyboard)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    QApplication::setActiveWindow(window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
    GraphEngine& engine = app->engine();
    PresetFiles files({"Data One"});
    Graph saved("Data One");
    saved.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note", {}}, Point{200, 200});
    engine.setGraph(saved);
    ASSERT_TRUE(engine.saveFlow(files.paths[0], true));
    window->undoManager()->removeAllSteps();
    const NodeID id = saved.nodes[0].id;
    const auto data1 = [&] { return engine.index().node(id)->kind.get<TriggerDefinition>()->trigger.midi()->data1; };

    window->content()->canvas().setSelectedNodeIDs({id});
    window->content()->canvas().setSelectedNodeID(id);
    QComboBox* box = nullptr;
    ASSERT_TRUE(test::waitFor([&] {
        for (auto* b : window->findChildren<QComboBox*>())
            if (b->accessibleName() == QStringLiteral("MIDI data 1") && b->isVisible()) box = b;
        return box != nullptr;
    }));
    box->setFocus();
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), "61");
    QTest::keyClick(box->lineEdit(), Qt::Key_Return);
    ASSERT_EQ(data1(), 61);

    action(window, "Revert to Saved")->trigger();
    ASSERT_EQ(data1(), 60);
    ASSERT_EQ(QApplication::focusWidget(), box) << "the box keeps the keyboard";

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(data1(), 61) << "the window's Undo took back the revert";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(data1(), 60) << "and its Redo reverted again";
    EXPECT_EQ(QApplication::focusWidget(), box);

    // Typed and not yet stored: Ctrl+Z takes back the typing, and only that.
    box->lineEdit()->end(false);
    QTest::keyClick(box->lineEdit(), Qt::Key_2);
    ASSERT_EQ(box->lineEdit()->text().left(3), QStringLiteral("602"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box->lineEdit()->text(), QStringLiteral("60"));
    EXPECT_EQ(data1(), 60);
    EXPECT_TRUE(window->undoManager()->canUndo()) << "the window's history is untouched";
    EXPECT_FALSE(window->undoManager()->canRedo());
}

// Both main windows show the one canvas: Ctrl+Z in either takes back its last
// change, whichever window made it, also after the other window closed. What
// start-up shows is where undo starts.
TEST_F(VantrelAppTest, UndoWorksInTheWindowInUseAndAfterAnotherWindowClosed)
{
    PresetFiles files({"Undo Start"});
    Graph saved("Start");
    saved.nodes.emplace_back(LabelDefinition("Saved", 16, "Saved"), Point{100, 100});
    test::writeFile(files.paths[0], QByteArray::fromStdString(json::writeDocument(saved)));
    UserDefaults::shared().setValue("Vantrel.lastLoadedFlowPath", files.paths[0]);
    test::writeFile(dataFolder() + "/Vantrel/graph.json",
                    QByteArray::fromStdString(json::writeDocument(Graph("Working"))));
    start();
    GraphEngine& engine = app->engine();
    ASSERT_EQ(engine.graph().name, "Working");
    ASSERT_EQ(engine.activePresetPath(), files.paths[0]);

    MainWindow* first = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(first, test::eventDeadlineMilliseconds));
    EXPECT_FALSE(action(first, "Undo")->isEnabled()) << "nothing to undo after the start";
    QPointer<MainWindow> second = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second, test::eventDeadlineMilliseconds));

    const auto adding = [&](const std::string& name) {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(LabelDefinition(name, 16, name), Point{200, 200});
        engine.setGraph(graph);
    };
    adding("One");
    EXPECT_TRUE(action(first, "Undo")->isEnabled());
    EXPECT_TRUE(action(second, "Undo")->isEnabled());
    press(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(engine.graph().nodes.empty()) << "undone in the first window, which opened first";
    EXPECT_TRUE(action(second, "Redo")->isEnabled());
    press(second, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(engine.graph().nodes.size(), 1u) << "redone in the second";

    second->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(second.isNull());
    adding("Two");
    press(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(engine.graph().nodes.size(), 1u) << "undone after the second window closed";
    press(first, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_TRUE(engine.graph().nodes.empty());
    UserDefaults::shared().remove("Vantrel.lastLoadedFlowPath");
}

// "Save Failed" said that the canvas was not kept, and then Quit ended with
// status 0 and no word, and the last changes were lost. Quitting from the
// window asks first; nothing else changes while the user keeps editing.
TEST_F(UnkeptCanvasTest, TheQuitCommandAndClosingTheLastWindowAskFirst)
{
    drawTooMuch();
    const QString graphFile = dataFolder() + "/Vantrel/graph.json";
    struct Way {
        const char* what;
        std::function<void()> quit;
    };
    const Way ways[] = {
        {"the Quit command", [&] { action(window, "Quit")->trigger(); }},
        {"closing the window", [&] { EXPECT_FALSE(window->close()); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.what);
        way.quit();
        UnkeptWorkSheet* card = question();
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->title(), "Your Latest Changes Are Not Kept");
        QString message;
        for (const QLabel* label : card->findChildren<QLabel*>())
            if (label->text().startsWith("The canvas")) message = label->text();
        EXPECT_TRUE(message.startsWith("The canvas could not be kept in graph.json: graph.json would be "))
            << message.toStdString();
        EXPECT_TRUE(message.contains("larger than any document")) << message.toStdString();
        EXPECT_FALSE(quitted());
        EXPECT_TRUE(window->isVisible());

        // "Keep Editing" has the keyboard: a stray Return loses nothing.
        EXPECT_EQ(QApplication::focusWidget(), card->cancelButton());
        EXPECT_EQ(card->cancelButton()->text(), "Keep Editing");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FALSE(quitted());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(quitted());

        // So does Escape.
        way.quit();
        ASSERT_NE(question(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(question(), nullptr);
        EXPECT_FALSE(quitted());
    }

    // Asked again while the question is open: one question.
    action(window, "Quit")->trigger();
    SheetOverlay* first = app->unkeptWorkSheet();
    action(window, "Quit")->trigger();
    EXPECT_EQ(app->unkeptWorkSheet(), first);
    EXPECT_EQ(window->content()->findChildren<SheetOverlay*>().size(), 1);
    test::renderToPng(*window, "unkept-work-sheet");

    // Tab goes along the buttons as they stand; "Quit Anyway" quits, and
    // what was not kept is said with the file and why.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), question()->saveElsewhereButton());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), question()->actionButton());
    lines.clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_TRUE(quitted());
    app->saveUserWork();  // as quitting does
    ASSERT_TRUE(said("❌ Not kept: the latest changes to the canvas could not be written to " + graphFile.toStdString()
                     + ": graph.json would be "));
}

// Ctrl+Q typed in a window without the canvas (the Petal editor) is the same
// Quit command: it asks over the main window, which comes to the front.
TEST_F(UnkeptCanvasTest, CtrlQInAnotherWindowAsksOverTheMainWindow)
{
    drawTooMuch();
    app->showPetalEditor();
    QWidget* editor = app->window(VantrelApp::petalEditorWindowId);
    ASSERT_NE(editor, nullptr);
    QApplication::setActiveWindow(editor);
    ASSERT_TRUE(QTest::qWaitForWindowActive(editor, test::eventDeadlineMilliseconds));
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : editor, Qt::Key_Q,
                    Qt::ControlModifier);
    ASSERT_NE(question(), nullptr) << "quit without asking from the Petal editor";
    EXPECT_EQ(app->unkeptWorkSheet()->window(), window);
    EXPECT_FALSE(quitted());
    EXPECT_TRUE(editor->isVisible());
}

TEST_F(UnkeptCanvasTest, SaveElsewhereKeepsTheWorkInAPresetAndThenQuits)
{
    drawTooMuch();
    action(window, "Quit")->trigger();
    ASSERT_NE(question(), nullptr);
    question()->saveElsewhereButton()->click();
    EXPECT_EQ(panels.lastTitle, "Save Elsewhere");
    EXPECT_EQ(panels.lastFilter, "JSON (*.json)");
    EXPECT_TRUE(panels.lastProposedName.endsWith(".json")) << panels.lastProposedName.toStdString();

    // A save that fails (a folder stands where the preset would go): the
    // sheet says why and stays.
    QTemporaryDir elsewhere;
    const QString preset = elsewhere.filePath("Kept.json");
    ASSERT_TRUE(QDir().mkpath(preset));
    panels.confirm(preset);
    ASSERT_NE(question(), nullptr);
    EXPECT_FALSE(question()->statusLabel()->isHidden());
    EXPECT_EQ(question()->statusLabel()->text().toStdString(),
              "Could not save to Kept.json: " + preset.toStdString() + " is a folder, not a file.");
    EXPECT_FALSE(quitted());
    test::renderToPng(*window, "unkept-work-sheet-save-elsewhere-failed");
    ASSERT_TRUE(QDir(preset).removeRecursively());

    // A folder the user may not write: the sheet names the file and the
    // folder that refused it, where it said only "Permission denied".
    QTemporaryDir lockedFolder;
    const QString locked = QFileInfo(lockedFolder.path()).fileName();
    ASSERT_TRUE(QFile::setPermissions(lockedFolder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner
                                                               | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                               | QFileDevice::ReadOther | QFileDevice::ExeOther));
    const auto unlocked = qScopeGuard([&] {
        QFile::setPermissions(lockedFolder.path(),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    });
    question()->saveElsewhereButton()->click();
    {
        test::PermissionBitsEnforced bits;
        if (!bits.holds()) GTEST_SKIP() << "cannot make permission bits hold here";
        panels.confirm(lockedFolder.filePath("Kept.json"));
    }
    ASSERT_NE(question(), nullptr);
    EXPECT_EQ(question()->statusLabel()->text().toStdString(),
              "Could not save to Kept.json: " + locked.toStdString() + "/Kept.json cannot be written: its folder "
                  + locked.toStdString() + " is read-only (Permission denied).");
    EXPECT_FALSE(QFileInfo::exists(lockedFolder.filePath("Kept.json")));
    EXPECT_FALSE(quitted());
    test::renderToPng(*window, "unkept-work-sheet-save-elsewhere-read-only");

    // The chosen file is the only place left for the work: it is kept there
    // although it is larger than Vantrel opens, the log says so, and
    // Vantrel quits.
    lines.clear();
    question()->saveElsewhereButton()->click();
    panels.confirm(preset);
    EXPECT_TRUE(quitted());
    EXPECT_EQ(app->engine().activePresetPath(), preset);
    const std::optional<QByteArray> bytes = AtomicFile::read(preset, 4 * limit);
    ASSERT_TRUE(bytes.has_value());
    EXPECT_GT(bytes->size(), limit);
    EXPECT_EQ(whole(json::decodeDocument<VantrelPresetDocument>(std::string_view(bytes->data(), bytes->size())).graph),
              whole(app->engine().graph()));
    EXPECT_TRUE(said("⚠️ Save: Kept.json is ")) << "the log does not say the preset is too large to open";

    // What quitting then says of graph.json does not call the canvas lost.
    lines.clear();
    app->saveUserWork();
    EXPECT_FALSE(said("❌ Not kept"));
    EXPECT_TRUE(said("ℹ️ The canvas is kept in " + preset.toStdString() + "; "));
}

TEST_F(UnkeptCanvasTest, NothingIsAskedWhenTheCanvasIsKeptOrAnotherWindowStays)
{
    // Changes the pause has not written yet are written, and Vantrel quits.
    app->engine().setGraph(Graph("Small"));
    action(window, "Quit")->trigger();
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(quitted());
    EXPECT_EQ(app->engine().persistenceErrorMessage(), std::nullopt);
    EXPECT_FALSE(said("❌"));

    // One window of two closes without asking: the other shows the canvas.
    start();
    MainWindow* first = app->openMainWindow();
    MainWindow* second = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(second, test::eventDeadlineMilliseconds));
    drawTooMuch();
    EXPECT_TRUE(second->close());
    EXPECT_EQ(question(), nullptr);
    EXPECT_FALSE(first->close());
    EXPECT_NE(question(), nullptr);
}

// A termination signal (or the display lost) leaves nobody to answer: the
// windows close without asking, and the console names what was not kept.
TEST_F(UnkeptCanvasTest, QuittingWithoutAskingSaysWhatWasNotKept)
{
    drawTooMuch();
    lines.clear();
    app->quitWithoutAsking();
    EXPECT_EQ(question(), nullptr);
    EXPECT_TRUE(quitted());
    app->saveUserWork();
    EXPECT_TRUE(said("❌ Not kept: the latest changes to the canvas could not be written to "));
}

// Save Elsewhere answered in the panel the application shows (Qt's own, as on
// a desktop without one of its own), for both reasons the canvas cannot be
// kept. It used to close and leave the question as it was: nothing written,
// nothing said. The chosen file holds the canvas as a preset, also one
// larger than any document Vantrel opens (it is the only place left for the
// work), and Vantrel quits.
TEST_F(UnkeptCanvasTest, SaveElsewhereThroughTheApplicationsOwnPanel)
{
    const QString graphFile = dataFolder() + "/Vantrel/graph.json";
    struct Cause {
        const char* what;
        bool folderInPlace;  // else the canvas is larger than a document may be
    };
    const Cause causes[] = {{"a folder in the place of graph.json", true}, {"a canvas larger than a document", false}};
    for (const Cause& cause : causes) {
        SCOPED_TRACE(cause.what);
        if (cause.folderInPlace) {
            ASSERT_TRUE(QDir().mkpath(graphFile));
        }
        const auto folderGoes = qScopeGuard([&] {
            if (QFileInfo(graphFile).isDir()) QDir(graphFile).removeRecursively();
        });
        filePanelsInUse = nullptr;
        start();
        window = app->openMainWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
        if (cause.folderInPlace) {
            Graph canvas("Kept Elsewhere");
            canvas.nodes.emplace_back(LabelDefinition("Note", 16, "Keep me"), Point{120, 160});
            app->engine().setGraph(canvas);
        } else {
            drawTooMuch();
        }
        const std::string canvas = whole(app->engine().graph());

        action(window, "Quit")->trigger();
        ASSERT_NE(question(), nullptr);
        question()->saveElsewhereButton()->click();
        QTemporaryDir elsewhere;
        const QString preset = elsewhere.filePath("Kept Canvas.json");
        ASSERT_TRUE(test::answerFileDialog(preset)) << "no panel opened";

        ASSERT_TRUE(test::waitFor([&] { return quitted(); })) << "the panel closed and Vantrel stayed";
        EXPECT_EQ(app->engine().activePresetPath(), preset);
        const std::optional<QByteArray> bytes = AtomicFile::read(preset, 4 * limit);
        ASSERT_TRUE(bytes.has_value()) << "nothing was written to " << preset.toStdString();
        const auto kept = json::decodeDocument<VantrelPresetDocument>(std::string_view(bytes->data(), bytes->size()));
        EXPECT_EQ(whole(kept.graph), canvas);
        EXPECT_EQ(test::shownFileDialog(std::chrono::milliseconds(0)), nullptr);
    }
}
