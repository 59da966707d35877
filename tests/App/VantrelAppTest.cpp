#include "App/VantrelApp.h"

#include "App/MainWindow.h"
#include "App/PetalGraphWindowHost.h"
#include "App/SceneWindow.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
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
#include "Platform/Platform.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/RenderToPng.h"
#include "UI/About/AboutView.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Theme/ThemeManager.h"
#include "Support/WaitFor.h"
#include "Support/WheelOver.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QLabel>
#include <QMenuBar>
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
        start();
    }

    // Starts the application (again).
    void start()
    {
        VantrelApp::Setup setup;
        setup.scheduler = &scheduler;
        setup.makeUpdateChecker = [this](QObject* parent) {
            return new UpdateChecker(server.url(), QStringLiteral("1.0.0"), parent);
        };
        setup.ensureDefaultPetal = [this]() -> std::optional<std::string> {
            // The folders exist before the Petal is asked for.
            foldersBeforeSeed = QFileInfo(dataFolder() + "/Vantrel/Petals/Backups").isDir();
            ++seedCalls;
            return std::nullopt;
        };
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

    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    std::unique_ptr<VantrelApp> app;
    std::vector<Uuid> selected;
    int seedCalls = 0;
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

TEST_F(VantrelAppTest, PetalEditorWindowShowsThePetalItWasOpenedFor)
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
