// The Petal graph window's content on a private graph folder and virtual
// time, shown offscreen at the window's default size.
#include "Petal/Editor/PetalGraphEditorView.h"

#include "Core/ModifierFlags.h"
#include "Core/Storage/NodeDefaults.h"
#include "Core/Storage/UserDefaults.h"
#include "Engine/GraphEngine.h"
#include "Engine/UndoManager.h"
#include "Petal/Editor/PetalGraphFile.h"
#include "Petal/Editor/PetalGraphToolbar.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Support/HandleDrag.h"
#include "Support/ManualScheduler.h"
#include "Support/PermissionBitsEnforced.h"
#include "Support/RenderToPng.h"
#include "Support/TypingIntoFields.h"
#include "Support/WheelOver.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/Inspector/InspectorHeaderBar.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/NodeLibraryView.h"
#include "UI/Main/CollapsedRail.h"
#include "UI/Main/DividerHandle.h"
#include "UI/Main/SidePanelSlot.h"
#include "UI/Toolbar/PresetConfirmation.h"
#include "Support/WaitFor.h"
#include "UI/WheelGuard.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

using namespace vantrel;

namespace {

const QString lastLoadedKey = QStringLiteral("Vantrel.lastLoadedFlowPath");

class PetalGraphEditorViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        petals.setDirectoryOverride(root.filePath("Petals"));
        // What the main window should start on; this window never changes it.
        UserDefaults::shared().setValue(lastLoadedKey, root.filePath("Presets/Main.json"));
    }
    void TearDown() override
    {
        view.reset();
        UserDefaults::shared().remove(lastLoadedKey);
    }

    PetalGraphEditorView& open(const std::string& name = "Drums")
    {
        PetalGraphEditorServices services;
        services.scheduler = &scheduler;
        services.graphs = &graphs;
        services.nodeDefaults = &defaults;
        services.petals = &petals;
        services.userDefaults = &settings;
        view = std::make_unique<PetalGraphEditorView>(services, entry, name);
        view->resize(1180, 760);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
        return *view;
    }

    QString status() const { return view->toolbar()->statusLabel()->text(); }
    QString filePath() const { return graphs.filePath(entry); }
    QByteArray fileBytes() const
    {
        QFile file(filePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeFile(const QByteArray& bytes) const
    {
        QDir().mkpath(graphs.directoryPath());
        QFile file(filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QString lastLoaded() { return UserDefaults::shared().value(lastLoadedKey).toString(); }
    void addFromLibrary(const QString& pill) const
    {
        LibraryButton* button = view->library()->button(pill);
        ASSERT_NE(button, nullptr) << pill.toStdString();
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void activate() const
    {
        QApplication::setActiveWindow(view.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(view.get(), test::eventDeadlineMilliseconds));
    }
    // The canvas's Command+S, in the window made active.
    void commandS() const
    {
        activate();
        view->canvasView()->scene().setFocus();
        QTest::keyClick(&view->canvasView()->scene(), Qt::Key_S, Qt::ControlModifier);
    }

    // A graph with a node of each kind whose editor has menus and text fields.
    std::vector<NodeID> storeGraphWithFields()
    {
        Graph graph("Fields Graph");
        graph.nodes.emplace_back(TriggerDefinition{MidiDescriptor{.status = 0x90, .data1 = 36}, "Pad", {}},
                                 Point{130, 130});
        graph.nodes.emplace_back(ActionDefinition{OutputType::TypeText{"Hello", 20}, "Text", {}}, Point{420, 70});
        graph.nodes.emplace_back(DelayDefinition{0.25, "Wait"}, Point{420, 250});
        graphs.save(graph, entry);
        std::vector<NodeID> ids;
        for (const GraphNode& node : graph.nodes) ids.push_back(node.id);
        return ids;
    }
    void select(const NodeID& id) const
    {
        view->canvas().setSelectedNodeIDs({id});
        view->canvas().setSelectedNodeID(id);
        QApplication::processEvents();
    }

    WheelGuard wheelGuard;  // as the application has it
    QTemporaryDir root;
    test::ManualScheduler scheduler;
    PetalGraphStore graphs{root.filePath("PetalGraphs")};
    PetalStore petals;
    QSettings settings{root.filePath("defaults.ini"), QSettings::IniFormat};
    NodeDefaults defaults{settings};
    Uuid entry = Uuid::random();
    std::unique_ptr<PetalGraphEditorView> view;
};

}  // namespace

TEST_F(PetalGraphEditorViewTest, FirstOpenStoresTheStarterGraphUnderTheEntrysName)
{
    PetalGraphEditorView created({&scheduler, &graphs}, entry, "Drums");
    EXPECT_FALSE(created.toolbar()->statusLabel()->isVisibleTo(&created)) << "no status before the first load";
    EXPECT_FALSE(graphs.exists(entry)) << "nothing is touched before the view is shown";

    open();
    ASSERT_TRUE(graphs.exists(entry));
    const Graph stored = graphs.load(entry);
    EXPECT_EQ(stored.name, "Drums Graph");
    ASSERT_EQ(stored.nodes.size(), 1u);
    EXPECT_NE(stored.nodes[0].kind.get<ActionDefinition>(), nullptr);
    EXPECT_EQ(view->engine().graph(), stored);
    EXPECT_EQ(status(), "Editing " + QString::fromStdString(entry.toString()) + ".json");
    EXPECT_TRUE(view->toolbar()->statusLabel()->isVisible());
    EXPECT_EQ(view->toolbar()->entryNameLabel()->text(), "Drums");
    EXPECT_EQ(view->toolbar()->nameField()->text(), "Drums Graph");
    EXPECT_FALSE(view->undoManager().canUndo()) << "the loaded graph is where the window starts";
    EXPECT_EQ(lastLoaded(), root.filePath("Presets/Main.json"));
}

TEST_F(PetalGraphEditorViewTest, TheEngineEditsButNeverListensOrFires)
{
    Graph graph("Keys");
    const TriggerDescriptor key(KeyCombo{40, 0});
    graph.nodes.emplace_back(TriggerDefinition{key, "K", {}}, Point{0, 0});
    graph.nodes.emplace_back(
        ActionDefinition{OutputType::OpenFinderPath{root.filePath("x").toStdString()}, "Open", {}}, Point{300, 0});
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    graphs.save(graph, entry);
    open();

    GraphEngine& engine = view->engine();
    EXPECT_TRUE(engine.editingOnly());
    EXPECT_TRUE(engine.suppressTriggerProcessing());
    engine.processTrigger(key, 0);
    EXPECT_TRUE(engine.firedTriggerNodes().empty());
    EXPECT_TRUE(engine.firedActionNodes().empty());
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
}

TEST_F(PetalGraphEditorViewTest, AStoredGraphWithoutNodesOpensOnTheStarterGraph)
{
    graphs.save(Graph("Left empty"), entry);
    open("Pads");
    const Graph stored = graphs.load(entry);
    EXPECT_EQ(stored.name, "Pads Graph");
    EXPECT_EQ(stored.nodes.size(), 1u);
    EXPECT_EQ(view->engine().graph(), stored);
}

TEST_F(PetalGraphEditorViewTest, SaveAndCommandSWriteTheBareGraphThroughTheStore)
{
    open();
    addFromLibrary("Trigger");
    addFromLibrary("Delay");
    EXPECT_EQ(graphs.load(entry).nodes.size(), 1u) << "nothing is written before Save";

    QTest::mouseClick(view->toolbar()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(status(), "Saved");
    EXPECT_EQ(graphs.load(entry), view->engine().graph());
    EXPECT_FALSE(fileBytes().contains("\"petals\"")) << "a bare graph, never a preset";

    // A new name is in the engine at once and in the file with the next save.
    QLineEdit* name = view->toolbar()->nameField();
    activate();
    name->setFocus();  // typing goes to the field, not to the canvas's keys
    name->selectAll();
    QTest::keyClicks(name, "Renamed");
    EXPECT_EQ(view->engine().graph().name, "Renamed");
    EXPECT_EQ(graphs.load(entry).name, "Drums Graph");
    commandS();
    const Graph stored = graphs.load(entry);
    EXPECT_EQ(stored.name, "Renamed");
    EXPECT_EQ(stored.nodes.size(), 3u);
    EXPECT_FALSE(fileBytes().contains("\"petals\""));
    EXPECT_EQ(lastLoaded(), root.filePath("Presets/Main.json"));

    // Saved, then opened again in a fresh editor: the saved graph.
    view.reset();
    open();
    EXPECT_EQ(view->engine().graph(), stored);
}

TEST_F(PetalGraphEditorViewTest, ABrokenFileIsReportedAndReplacedOnlyAfterAskingWithACopyKept)
{
    writeFile("{ \"not\": \"a graph\" }");
    open();
    EXPECT_EQ(status(), "Failed to decode Petal graph.");
    EXPECT_EQ(view->engine().graph(), Graph("Petal Graph")) << "the engine's empty starting graph";
    EXPECT_EQ(fileBytes(), "{ \"not\": \"a graph\" }");

    // Save asks first; cancelling writes nothing.
    addFromLibrary("Action");
    QTest::mouseClick(view->toolbar()->saveButton(), Qt::LeftButton);
    PresetConfirmation* question = view->replaceConfirmation();
    ASSERT_NE(question, nullptr);
    const QString copyName = view->file().unreadableCopyName();
    EXPECT_TRUE(question->message().contains(copyName)) << question->message().toStdString();
    QTest::mouseClick(question->cancelButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(view->replaceConfirmation(), nullptr);
    EXPECT_EQ(fileBytes(), "{ \"not\": \"a graph\" }");

    // Command+S asks as well; replacing keeps the unreadable file beside the new one.
    commandS();
    question = view->replaceConfirmation();
    ASSERT_NE(question, nullptr);
    QTest::mouseClick(question->actionButton(), Qt::LeftButton);
    EXPECT_EQ(status(), "Saved");
    EXPECT_EQ(graphs.load(entry), view->engine().graph());
    QFile copy(QDir(graphs.directoryPath()).filePath(copyName));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly)) << copyName.toStdString();
    EXPECT_EQ(copy.readAll(), "{ \"not\": \"a graph\" }");

    // The file reads now: the next save asks nothing.
    QTest::mouseClick(view->toolbar()->saveButton(), Qt::LeftButton);
    EXPECT_EQ(view->replaceConfirmation(), nullptr);
    EXPECT_EQ(QDir(graphs.directoryPath()).entryList(QDir::Files).size(), 2);
}

TEST_F(PetalGraphEditorViewTest, WhenTheFolderRefusesWritesNothingIsLostAndTheStatusSaysWhy)
{
    test::PermissionBitsEnforced bits;
    ASSERT_TRUE(bits.holds());
    writeFile("not json");
    open();
    ASSERT_EQ(status(), "Failed to decode Petal graph.");
    const QString folder = graphs.directoryPath();
    const auto writable = QFile::permissions(folder);
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // The unreadable file cannot be copied aside: it is not replaced either.
    view->requestSave();
    ASSERT_NE(view->replaceConfirmation(), nullptr);
    QTest::mouseClick(view->replaceConfirmation()->actionButton(), Qt::LeftButton);
    EXPECT_TRUE(status().startsWith("Could not keep a copy of the unreadable graph: ")) << status().toStdString();
    EXPECT_EQ(fileBytes(), "not json");
    EXPECT_EQ(QDir(folder).entryList(QDir::Files).size(), 1);

    // Writable again: the question comes back, and the save goes through.
    ASSERT_TRUE(QFile::setPermissions(folder, writable));
    view->requestSave();
    ASSERT_NE(view->replaceConfirmation(), nullptr);
    QTest::mouseClick(view->replaceConfirmation()->actionButton(), Qt::LeftButton);
    EXPECT_EQ(status(), "Saved");

    // A failing save of a file that did load says why and leaves it as it was.
    const QByteArray saved = fileBytes();
    addFromLibrary("Delay");
    ASSERT_TRUE(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    view->requestSave();
    EXPECT_EQ(view->replaceConfirmation(), nullptr);
    EXPECT_NE(status(), "Saved");
    EXPECT_FALSE(status().isEmpty());
    EXPECT_EQ(fileBytes(), saved);
    ASSERT_TRUE(QFile::setPermissions(folder, writable));
}

TEST_F(PetalGraphEditorViewTest, HandlesKeepThePanelsWithinTheirLimits)
{
    open();
    struct Case {
        bool library;
        std::initializer_list<double> offsets;
        int width;
    };
    // Each step sets the width from the drag's start: it never runs away.
    const Case cases[] = {
        {true, {500}, 400},       {true, {-500}, 150},       {true, {20, 40, 60}, 280},
        {false, {-500}, 420},     {false, {500}, 220},       {false, {-20, -40, -60}, 360},
    };
    for (const Case& c : cases) {
        SidePanelSlot* slot = c.library ? view->librarySlot() : view->inspectorSlot();
        const double start = c.library ? PetalGraphEditorView::libraryWidth : PetalGraphEditorView::inspectorWidth;
        test::dragHandle(slot->handle(), {c.library ? start - slot->panelWidth() : slot->panelWidth() - start});
        ASSERT_EQ(slot->panelWidth(), start);
        test::dragHandle(slot->handle(), c.offsets);
        EXPECT_EQ(slot->width(), c.width) << (c.library ? "library " : "inspector ") << *c.offsets.begin();
        EXPECT_EQ(slot->handle()->width(), 1);
    }
}

TEST_F(PetalGraphEditorViewTest, CollapsedPanelsLeaveRailsThatBringThemBack)
{
    open();
    test::dragHandle(view->librarySlot()->handle(), {40});
    // Each panel's own collapse button folds it away.
    auto* collapseLibrary = view->library()->findChild<QAbstractButton*>(QStringLiteral("collapseButton"));
    ASSERT_NE(collapseLibrary, nullptr);
    QTest::mouseClick(collapseLibrary, Qt::LeftButton);
    QTest::mouseClick(view->inspector()->headerBar()->collapseButton(), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(view->librarySlot()->isCollapsed());
    EXPECT_TRUE(view->inspectorSlot()->isCollapsed());

    auto* libraryRail = qobject_cast<CollapsedRail*>(view->librarySlot()->collapsedButton());
    auto* inspectorRail = qobject_cast<CollapsedRail*>(view->inspectorSlot()->collapsedButton());
    ASSERT_NE(libraryRail, nullptr);
    ASSERT_NE(inspectorRail, nullptr);
    EXPECT_EQ(libraryRail->text(), "Library");
    EXPECT_EQ(libraryRail->icon(), "sidebar.left");
    EXPECT_EQ(inspectorRail->text(), "Inspector");
    EXPECT_EQ(inspectorRail->icon(), "sidebar.right");
    EXPECT_EQ(view->librarySlot()->width(), 28);
    EXPECT_EQ(view->inspectorSlot()->width(), 28);
    EXPECT_EQ(view->canvasView()->width(), 1180 - 2 * 28);
    test::renderToPng(*view, "petal-graph-window-collapsed");

    QTest::mouseClick(libraryRail, Qt::LeftButton);
    QTest::mouseClick(inspectorRail, Qt::LeftButton);
    EXPECT_EQ(view->librarySlot()->width(), 260) << "back at the width it had";
    EXPECT_EQ(view->inspectorSlot()->width(), 300);
}

TEST_F(PetalGraphEditorViewTest, ResetViewGoesBackToZoomOneWithoutPan)
{
    open();
    view->canvas().assignZoom(0.4);
    view->canvas().assignPan(QPointF(-320, 75));
    QTest::mouseClick(view->toolbar()->resetViewButton(), Qt::LeftButton);
    EXPECT_EQ(view->canvas().zoom(), 1.0);
    EXPECT_EQ(view->canvas().pan(), QPointF(0, 0));
}

TEST_F(PetalGraphEditorViewTest, UndoGoesThroughTheWindowsOwnUndoManager)
{
    open();
    addFromLibrary("Trigger");
    ASSERT_EQ(view->engine().graph().nodes.size(), 2u);
    ASSERT_TRUE(view->undoManager().canUndo());
    activate();
    view->canvasView()->scene().setFocus();
    QTest::keyClick(&view->canvasView()->scene(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(view->engine().graph().nodes.size(), 1u);
}

// The graph window deletes with the canvas's keys too: Delete and Backspace.
TEST_F(PetalGraphEditorViewTest, DeleteAndBackspaceRemoveTheSelectedNode)
{
    const std::vector<NodeID> ids = storeGraphWithFields();
    open("Fields");
    activate();
    view->canvasView()->scene().setFocus();
    std::size_t left = ids.size();
    for (const Qt::Key key : {Qt::Key_Delete, Qt::Key_Backspace}) {
        const NodeID& id = ids[ids.size() - left];
        select(id);
        QTest::keyClick(&view->canvasView()->scene(), key);
        --left;
        ASSERT_EQ(view->engine().graph().nodes.size(), left) << QKeySequence(key).toString().toStdString();
        EXPECT_EQ(view->engine().index().node(id), nullptr);
    }
}

TEST_F(PetalGraphEditorViewTest, TheWheelOverUnfocusedControlsChangesAndWritesNothing)
{
    const std::vector<NodeID> ids = storeGraphWithFields();
    open("Fields");
    view->resize(1180, 420);  // short, so that the inspector scrolls
    const Graph before = view->engine().graph();
    const QByteArray file = fileBytes();
    int controls = 0;
    int scrolled = 0;
    for (const NodeID& id : ids) {
        select(id);
        const test::WheelRound round = test::wheelOverEveryValueControl(view->inspector());
        controls += round.controls;
        scrolled += round.scrolled;
    }
    scheduler.advance(5);
    EXPECT_GE(controls, 2 * static_cast<int>(ids.size()));
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(view->engine().graph(), before);
    EXPECT_EQ(fileBytes(), file);
}

TEST_F(PetalGraphEditorViewTest, KeysTypedIntoTheInspectorsFieldsNeverReachTheCanvas)
{
    const std::vector<NodeID> ids = storeGraphWithFields();
    open("Fields");
    addFromLibrary("Trigger");  // a step for Ctrl+Z to take back, were it the canvas's
    ASSERT_TRUE(view->undoManager().canUndo());
    activate();
    const auto shape = [this] {
        std::vector<std::pair<NodeID, bool>> nodes;
        for (const GraphNode& n : view->engine().graph().nodes) nodes.emplace_back(n.id, n.enabled);
        return std::make_pair(nodes, view->canvas().selectedNodeIDs());
    };
    std::set<std::string> typesSeen;
    for (const NodeID& id : ids) {
        select(id);
        for (const auto& [type, ignored] : test::textFieldsByType(view->inspector())) {
            if (!typesSeen.insert(type).second) continue;
            const auto before = shape();
            for (const test::ShortcutKey& key : test::graphShortcutKeys) {
                QWidget* field = test::textFieldsByType(view->inspector()).at(type);
                test::typeShortcutKeyInto(field, key);
                QApplication::processEvents();
                EXPECT_EQ(shape(), before) << type << " ← " << key.name;
            }
        }
    }
    for (const char* type : {"vantrel::StoredValueLineEdit", "QComboBox", "vantrel::StoredValueTextEdit",
                             "vantrel::EditableNumberTextField"})
        EXPECT_TRUE(typesSeen.count(type)) << type;
}

TEST_F(PetalGraphEditorViewTest, WindowWithASmallGraphAndASelectedNode)
{
    Graph graph("Drum Pads Graph");
    graph.nodes.emplace_back(
        TriggerDefinition{MidiDescriptor{.status = 0x90, .data1 = 36}, "Kick pad", {}},
        Point{130, 130});
    graph.nodes.emplace_back(ActionDefinition{OutputType::Key{KeyCombo{1, ModifierFlags::command}}, "Save in app", {}}, Point{420, 70});
    graph.nodes.emplace_back(DelayDefinition{0.25, "Wait"}, Point{420, 250});
    graph.nodes.emplace_back(
        ActionDefinition{OutputType::OpenFinderPath{"~/Music"}, "Open Music", {}}, Point{700, 370});
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[2].id);
    graph.connections.emplace_back(graph.nodes[2].id, graph.nodes[3].id);
    graphs.save(graph, entry);
    open("Drum Pads");
    // The folder action: its editor fills the inspector.
    view->canvas().setSelectedNodeID(graph.nodes[3].id);
    view->canvas().setSelectedNodeIDs({graph.nodes[3].id});
    view->canvas().assignZoom(0.8);  // the whole graph in the picture
    view->canvas().assignPan(QPointF(10, 40));
    QTest::qWait(600);  // the inspector's cards settle
    EXPECT_EQ(view->inspector()->shown(), InspectorSelection::Kind::node);
    const QImage image = test::renderToPng(*view, "petal-graph-window");
    EXPECT_EQ(image.size(), QSize(1180, 760) * image.devicePixelRatio());
}
