#include "Engine/EngineFixture.h"
#include "Engine/UndoManager.h"
#include "Platform/Memory/MemoryHapticPerformer.h"
#include "Platform/Platform.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasContextMenu.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Icons/SymbolButton.h"
#include "UI/Icons/SymbolView.h"
#include "UI/Inspector/ActionsSection.h"
#include "UI/Inspector/BasicSection.h"
#include "UI/Inspector/DestructiveButton.h"
#include "UI/Inspector/EnabledSwitch.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/InspectorHeaderBar.h"
#include "UI/Inspector/InspectorPlaceholderState.h"
#include "UI/Inspector/InspectorSectionStack.h"
#include "UI/Inspector/InspectorSectionView.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Inspector/PlaceholderEditor.h"
#include "UI/Inspector/ReorderableSection.h"
#include "UI/Inspector/TriggerEditor.h"
#include "UI/Inspector/TriggerTypePicker.h"
#include "Support/RenderToPng.h"
#include "Support/WaitFor.h"
#include "UI/WheelGuard.h"
#include "Support/TypingIntoFields.h"
#include "Support/WheelOver.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <unordered_set>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

using Played = MemoryHapticPerformer::Played;
constexpr Played alignment{HapticPattern::alignment, HapticPerformanceTime::defaultTime};
constexpr Played generic{HapticPattern::generic, HapticPerformanceTime::defaultTime};

// A graph editor window as its hosts build one: the canvas with its editing
// and key commands beside the inspector, on one engine and canvas state.
struct GraphWindow {
    GraphWindow(GraphEngine& engine, QSettings& defaults, std::function<void()> onCollapse = [] {})
    {
        auto* row = new QHBoxLayout(&window);
        scene = new CanvasScene(engine, canvas);
        editor = new CanvasEditor(*scene);
        inspector = new InspectorView(engine, canvas, std::move(onCollapse), nullptr, &defaults);
        inspector->setFixedWidth(320);
        row->addWidget(scene, 1);
        row->addWidget(inspector);
        window.resize(1100, 760);
    }
    void activate()
    {
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    }

    // Before the window: a field that loses the keyboard as the window goes
    // still stores its edit through the canvas state, as in the application,
    // where the state outlives the window's own closing.
    CanvasState canvas;
    QWidget window;
    CanvasScene* scene;
    CanvasEditor* editor;
    InspectorView* inspector;
};

class InspectorViewTest : public EngineTest {
protected:
    void SetUp() override
    {
        auto recorder = std::make_unique<MemoryHapticPerformer>();
        haptics = recorder.get();
        Platform::setHaptics(std::move(recorder));
        engine.setUndoManager(&undo);
        main = std::make_unique<GraphWindow>(engine, defaults, [this] { ++collapses; });
        main->activate();
    }
    void TearDown() override { Platform::setHaptics(nullptr); }

    InspectorView& inspector() { return *main->inspector; }
    CanvasState& canvas() { return main->canvas; }

    NodeID add(NodeKind kind, bool enabled = true)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), Point{200.0 + 260 * graph.nodes.size(), 240}, enabled);
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    void connect(const NodeID& from, const NodeID& to)
    {
        Graph graph = engine.graph();
        graph.connections.emplace_back(from, to);
        engine.setGraph(std::move(graph));
    }
    const GraphNode& node(const NodeID& id) const { return *engine.index().node(id); }
    void select(std::optional<NodeID> id)
    {
        canvas().setSelectedNodeIDs(id ? std::unordered_set<NodeID>{*id} : std::unordered_set<NodeID>{});
        canvas().setSelectedNodeID(id);
        settle();
    }
    // Lets the inspector finish what it deferred (a new Properties editor).
    static void settle() { QCoreApplication::processEvents(); }

    QLineEdit* nameField() { return inspector().basicSection()->nameField(); }
    void typeName(const char* text)
    {
        nameField()->setFocus();
        nameField()->selectAll();
        QTest::keyClicks(nameField(), text);
    }
    // Replaces the field's text at once, as a paste does (Tab would move the focus).
    void pasteName(const char* text)
    {
        nameField()->setFocus();
        nameField()->selectAll();
        nameField()->insert(QString::fromUtf8(text));
    }
    std::vector<Played> played() const { return haptics->played; }
    // The window's Undo and Redo, with the keys of the main window's Edit menu.
    void giveTheWindowUndoAndRedo()
    {
        auto* undoAction = new QAction(QStringLiteral("Undo"), &main->window);
        undoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
        QObject::connect(undoAction, &QAction::triggered, &undo, &UndoManager::undo);
        auto* redoAction = new QAction(QStringLiteral("Redo"), &main->window);
        redoAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QObject::connect(redoAction, &QAction::triggered, &undo, &UndoManager::redo);
        main->window.addActions({undoAction, redoAction});
    }
    // Every kind of text field the editors of `ids` show, with a node that shows it.
    std::map<std::string, NodeID> nodesShowingEachFieldType(const std::vector<NodeID>& ids)
    {
        std::map<std::string, NodeID> fieldTypes;
        for (const NodeID& id : ids) {
            select(id);
            for (const auto& [type, field] : test::textFieldsByType(&inspector())) fieldTypes.emplace(type, id);
        }
        for (const char* type : {"vantrel::StoredValueLineEdit", "QComboBox", "vantrel::StoredValueTextEdit",
                                 "vantrel::EditableNumberTextField"})
            EXPECT_TRUE(fieldTypes.count(type)) << type;
        return fieldTypes;
    }

    WheelGuard wheelGuard;  // as the application has it
    QTemporaryDir folder;
    QSettings defaults{folder.filePath("defaults.conf"), QSettings::IniFormat};
    MemoryHapticPerformer* haptics = nullptr;
    UndoManager undo;
    int collapses = 0;
    std::unique_ptr<GraphWindow> main;
};

TEST_F(InspectorViewTest, NothingSelectedShowsTheEmptyState)
{
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::nothing);
    EXPECT_TRUE(inspector().emptyState()->isVisible());
    EXPECT_FALSE(inspector().sections()->isVisible());
    EXPECT_EQ(inspector().emptyState()->title(), QStringLiteral("No Selection"));
    EXPECT_EQ(inspector().emptyState()->message(), QStringLiteral("Select a node to edit its properties"));
    EXPECT_FALSE(inspector().headerBar()->icon()->isVisible());

    // An id whose node is gone shows the same.
    const NodeID gone = add(DelayDefinition(1, "D"));
    select(gone);
    engine.setGraph(Graph(engine.graph().name));
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::nothing);
    EXPECT_TRUE(inspector().emptyState()->isVisible());
}

TEST_F(InspectorViewTest, SeveralSelectedNodesShowACountAndNoEditing)
{
    const NodeID a = add(DelayDefinition(1, "A")), b = add(DelayDefinition(1, "B"));
    canvas().setSelectedNodeIDs({a, b});
    canvas().setSelectedNodeID(a);  // the single selection does not count then
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::multiple);
    EXPECT_TRUE(inspector().multiSelectionState()->isVisible());
    EXPECT_FALSE(inspector().sections()->isVisible());
    EXPECT_EQ(inspector().multiSelectionState()->title(), QStringLiteral("2 Nodes Selected"));
    EXPECT_EQ(inspector().multiSelectionState()->message(),
              QStringLiteral("Editing multiple nodes isn't available yet. Move them together by dragging one of "
                             "the selected nodes."));
    EXPECT_TRUE(inspector().headerBar()->icon()->isVisible());
    EXPECT_EQ(inspector().headerBar()->icon()->symbol(), "square.stack.3d.up.fill");
    EXPECT_EQ(inspector().headerBar()->icon()->accessibleName(), QStringLiteral("Multiple nodes selected"));

    canvas().setSelectedNodeIDs({a});
    canvas().setSelectedNodeID(std::nullopt);
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::nothing);
}

TEST_F(InspectorViewTest, SelectingANodeShowsItsCardsAndLoadsItsName)
{
    const NodeID kick = add(TriggerDefinition{KeyCombo{40, 0}, "Kick", std::nullopt});
    select(kick);
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::node);
    EXPECT_TRUE(inspector().sections()->isVisible());
    EXPECT_EQ(nameField()->text(), QStringLiteral("Kick"));
    EXPECT_EQ(played(), std::vector{alignment});
    EXPECT_EQ(inspector().headerBar()->icon()->symbol(), "keyboard");
    EXPECT_EQ(inspector().headerBar()->icon()->accessibleName(), QStringLiteral("Node type icon"));
    EXPECT_TRUE(inspector().basicSection()->enabledSwitch()->isChecked());
    auto* editor = dynamic_cast<TriggerEditor*>(inspector().propertiesEditor());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->typePicker()->currentText(), QStringLiteral("Keyboard"));

    std::vector<QString> titles;
    for (InspectorSection s : inspector().sectionOrder()) titles.push_back(inspector().sections()->card(s)->title());
    EXPECT_EQ(titles, (std::vector<QString>{"Basic", "Properties", "Actions"}));

    // Clearing the selection empties the name without feedback.
    select(std::nullopt);
    EXPECT_EQ(nameField()->text(), QString());
    EXPECT_EQ(played().size(), 1u);
}

TEST_F(InspectorViewTest, EachKindGetsItsOwnEditor)
{
    const NodeKind kinds[] = {
        TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "T", {}},
        CycleTriggerDefinition{KeyCombo{}, "C"},
        SequenceTriggerDefinition(KeyCombo{}, "S"),
        ActionDefinition{OutputType::MidiCC{}, "A", {}},
        DelayDefinition(1, "D"),
        LabelDefinition{},
    };
    for (const NodeKind& kind : kinds) {
        select(add(kind));
        PropertiesEditor* editor = inspector().propertiesEditor();
        ASSERT_EQ(editor->nodeID(), *canvas().selectedNodeID());
        EXPECT_EQ(dynamic_cast<PlaceholderEditor*>(editor), nullptr);
        if (auto* trigger = dynamic_cast<TriggerEditor*>(editor)) {
            EXPECT_EQ(dynamic_cast<PlaceholderEditor*>(trigger->inputEditor()), nullptr);
        }
    }
}

TEST_F(InspectorViewTest, APanelOpenedOnASelectedNodeShowsItsName)
{
    const NodeID pad = add(DelayDefinition(1, "Pad"));
    canvas().setSelectedNodeIDs({pad});
    canvas().setSelectedNodeID(pad);
    InspectorView late(engine, canvas(), {}, nullptr, &defaults);
    EXPECT_EQ(late.shown(), InspectorSelection::Kind::node);
    EXPECT_EQ(late.basicSection()->nameField()->text(), QStringLiteral("Pad"));
    EXPECT_EQ(late.propertiesEditor()->nodeID(), pad);
    EXPECT_EQ(late.headerBar()->collapseButton(), nullptr) << "no collapse function, no button";
}

// A window opens with nothing selected; its panel builds the cards when a
// node is first shown, already fitted to that node and named after it.
TEST_F(InspectorViewTest, TheCardsAreBuiltWhenANodeIsFirstShown)
{
    InspectorView fresh(engine, canvas(), {}, nullptr, &defaults);
    EXPECT_TRUE(fresh.findChildren<InspectorSectionStack*>().isEmpty());

    const NodeID a = add(DelayDefinition(1, "A")), b = add(DelayDefinition(1, "B"));
    canvas().setSelectedNodeIDs({a, b});
    EXPECT_TRUE(fresh.findChildren<InspectorSectionStack*>().isEmpty()) << "two nodes show no cards";

    canvas().setSelectedNodeIDs({b});
    canvas().setSelectedNodeID(b);
    ASSERT_EQ(fresh.findChildren<InspectorSectionStack*>().size(), 1);
    EXPECT_EQ(fresh.shown(), InspectorSelection::Kind::node);
    EXPECT_FALSE(fresh.sections()->isHidden());
    EXPECT_EQ(fresh.basicSection()->nameField()->text(), QStringLiteral("B"));
    EXPECT_EQ(fresh.propertiesEditor()->nodeID(), b) << "fitted at once, not after a turn of the event loop";
    EXPECT_EQ(fresh.sections()->card(InspectorSection::properties)->title(), QStringLiteral("Properties"));

    select(std::nullopt);
    EXPECT_TRUE(fresh.sections()->isHidden());
    EXPECT_EQ(fresh.basicSection()->nameField()->text(), QString());
}

TEST_F(InspectorViewTest, ReturnRenamesWithTheTextTrimmed)
{
    const NodeID a = add(TriggerDefinition{KeyCombo{}, "Old", std::string("org.example.app")});
    select(a);
    undo.removeAllSteps();  // adding the node was a step of its own
    haptics->played.clear();
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);

    pasteName("  Kick Drum \t");
    EXPECT_EQ(changes.size(), 0) << "typing writes nothing";
    QTest::keyClick(nameField(), Qt::Key_Return);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(node(a).kind.name(), "Kick Drum");
    EXPECT_EQ(node(a).kind.get<TriggerDefinition>()->appScope, "org.example.app");
    EXPECT_EQ(nameField()->text(), QStringLiteral("Kick Drum"));
    EXPECT_EQ(played(), std::vector{alignment});
    EXPECT_FALSE(undo.canUndo()) << "a rename is no structural change";

    // The same name again still writes once.
    QTest::keyClick(nameField(), Qt::Key_Return);
    EXPECT_EQ(changes.size(), 2);
}

TEST_F(InspectorViewTest, BlankNamesAreNeverWrittenAndShowTheNameAgain)
{
    const NodeID a = add(DelayDefinition(1, "Wait"));
    select(a);
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    for (const char* blank : {"", "   ", "\t "}) {
        haptics->played.clear();
        pasteName(blank);
        QTest::keyClick(nameField(), Qt::Key_Return);
        EXPECT_EQ(node(a).kind.name(), "Wait");
        EXPECT_EQ(nameField()->text(), QStringLiteral("Wait"));
        EXPECT_EQ(played(), std::vector{alignment}) << "the feedback plays all the same";
    }
    EXPECT_EQ(changes.size(), 0);

    // Leaving the field with a blank name writes nothing either, and the
    // field shows the stored name again.
    pasteName(" \t");
    main->scene->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(node(a).kind.name(), "Wait");
    EXPECT_EQ(nameField()->text(), QStringLiteral("Wait"));

    // A name typed and left by a click on the canvas is kept.
    typeName("Draft");
    main->scene->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(node(a).kind.name(), "Draft");
    EXPECT_EQ(nameField()->text(), QStringLiteral("Draft"));
    const NodeID b = add(DelayDefinition(1, "Other"));
    select(b);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Other"));
}

TEST_F(InspectorViewTest, EscapeInTheNameFieldTakesTheTypedNameBackAndTheNextEscapeIsTheCanvas)
{
    const NodeID a = add(DelayDefinition(1, "Wait"));
    select(a);
    typeName("Draft");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(nameField()->text(), QStringLiteral("Wait"));
    EXPECT_EQ(node(a).kind.name(), "Wait");
    EXPECT_EQ(canvas().selectedNodeID(), a) << "the first Escape was the field's";
    EXPECT_TRUE(nameField()->hasFocus());

    // With nothing to take back, Escape is the window's: it clears the
    // selection also from a text field, and leaving the field so writes nothing.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(canvas().selectedNodeID(), std::nullopt);
    EXPECT_EQ(node(a).kind.name(), "Wait");
    select(a);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Wait"));
}

TEST_F(InspectorViewTest, ARenameForANodeThatIsNotSelectedWritesNothing)
{
    const NodeID a = add(DelayDefinition(1, "A")), b = add(DelayDefinition(1, "B"));
    select(a);
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    EXPECT_EQ(inspector().editing().validateAndRename(b, QStringLiteral("New")), std::nullopt);
    select(std::nullopt);
    EXPECT_EQ(inspector().editing().validateAndRename(a, QStringLiteral("New")), std::nullopt);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(node(a).kind.name(), "A");
    EXPECT_EQ(node(b).kind.name(), "B");
    // A gone node: nothing written, nothing to show.
    EXPECT_EQ(inspector().editing().validateAndRename(NodeID(), QString()), std::nullopt);
}

TEST_F(InspectorViewTest, RenamingALabelKeepsItsText)
{
    const NodeID label = add(LabelDefinition("Hello", 20, "Note"));
    select(label);
    typeName("Remark");
    QTest::keyClick(nameField(), Qt::Key_Return);
    const auto* definition = node(label).kind.get<LabelDefinition>();
    EXPECT_EQ(definition->name, "Remark");
    EXPECT_EQ(definition->text, "Hello");
    EXPECT_EQ(definition->fontSize, 20);
}

TEST_F(InspectorViewTest, TheSwitchTurnsTheNodeOffAndOnWithGenericFeedback)
{
    const NodeID a = add(DelayDefinition(1, "A"));
    select(a);
    undo.removeAllSteps();
    haptics->played.clear();
    EnabledSwitch* toggle = inspector().basicSection()->enabledSwitch();
    EXPECT_EQ(toggle->accessibleDescription(), QStringLiteral("Node is enabled"));
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(node(a).enabled);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_EQ(toggle->accessibleDescription(), QStringLiteral("Node is disabled"));
    EXPECT_EQ(played(), std::vector{generic});
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(node(a).enabled);
    EXPECT_EQ(toggle->accessibleDescription(), QStringLiteral("Node is enabled"));
    EXPECT_FALSE(undo.canUndo());

    // The switch follows a change made elsewhere.
    Graph graph = engine.graph();
    graph.nodes[0].enabled = false;
    engine.setGraph(graph);
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(InspectorViewTest, DeleteRemovesTheNodeWithItsConnectionsInOneStepThatUndoTakesBack)
{
    const NodeID in1 = add(DelayDefinition(1, "in1")), in2 = add(DelayDefinition(1, "in2"));
    const NodeID victim = add(DelayDefinition(1, "victim")), out = add(DelayDefinition(1, "out"));
    const NodeID other = add(DelayDefinition(1, "other"));
    connect(in1, victim);
    connect(other, out);
    connect(in2, victim);
    connect(victim, out);
    const Graph before = engine.graph();
    select(victim);
    haptics->played.clear();
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);

    QTest::mouseClick(inspector().actionsSection()->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(played(), std::vector{alignment});
    ASSERT_EQ(engine.graph().nodes.size(), 4u);
    std::vector<std::string> names;
    for (const auto& n : engine.graph().nodes) names.push_back(n.kind.name());
    EXPECT_EQ(names, (std::vector<std::string>{"in1", "in2", "out", "other"}));
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(engine.graph().connections[0].fromNode, other);
    EXPECT_FALSE(canvas().selectedNodeID());
    EXPECT_EQ(inspector().shown(), InspectorSelection::Kind::nothing);

    ASSERT_TRUE(undo.canUndo());
    undo.undo();
    EXPECT_EQ(engine.graph().nodes.size(), before.nodes.size());
    EXPECT_EQ(engine.graph().connections.size(), 4u);
    EXPECT_EQ(engine.graph().nodes[2].id, victim);
}

// A node deleted by the keys over the canvas, the inspector's button or the
// canvas's menu is selected no more, so the canvas and the inspector show one
// selection: a node left selected is the one the inspector shows, and the
// node that Ctrl+Z brings back is drawn unselected, as the inspector says.
TEST_F(InspectorViewTest, TheCanvasAndTheInspectorShowOneSelectionAfterADeleteAndItsUndo)
{
    giveTheWindowUndoAndRedo();
    const auto overCanvas = [this](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        main->scene->setFocus();
        QTest::keyClick(main->scene, key, modifiers);
        settle();
    };
    struct Way {
        const char* name;
        std::function<void()> remove;
    };
    const Way ways[] = {
        {"Backspace", [&] { overCanvas(Qt::Key_Backspace); }},
        {"Delete", [&] { overCanvas(Qt::Key_Delete); }},
        {"the inspector's Delete Node",
         [&] { QTest::mouseClick(inspector().actionsSection()->deleteButton(), Qt::LeftButton); }},
        {"the canvas menu's Delete Node",
         [&] {
             std::unique_ptr<QMenu> menu(main->editor->contextMenu().build());
             for (QAction* action : menu->actions())
                 if (action->text() == QStringLiteral("Delete Node")) action->trigger();
         }},
    };
    // What the canvas draws selected, and what the inspector shows.
    const auto shown = [this] {
        settle();
        const auto kind = inspector().shown();
        const QString name = kind == InspectorSelection::Kind::node ? nameField()->text() : QString();
        return std::make_tuple(canvas().selectedNodeIDs(), kind, name);
    };
    using Kind = InspectorSelection::Kind;
    using Ids = std::unordered_set<NodeID>;
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        engine.setGraph(Graph());
        const NodeID kept = add(DelayDefinition(1, "kept"));
        const NodeID victim = add(DelayDefinition(1, "victim"));

        select(victim);
        way.remove();
        ASSERT_EQ(engine.index().node(victim), nullptr);
        EXPECT_EQ(shown(), std::make_tuple(Ids{}, Kind::nothing, QString()));
        overCanvas(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(engine.index().node(victim), nullptr) << "undone";
        EXPECT_EQ(shown(), std::make_tuple(Ids{}, Kind::nothing, QString())) << "after the undo";
        if (&way == &ways[0]) renderToPng(main->window, QStringLiteral("inspector-after-delete-and-undo"));

        // Deleted from two selected nodes: the other one stays, shown by both.
        canvas().setSelectedNodeIDs({kept, victim});
        canvas().setSelectedNodeID(victim);
        ASSERT_EQ(std::get<1>(shown()), Kind::multiple);
        way.remove();
        ASSERT_EQ(engine.index().node(victim), nullptr);
        EXPECT_EQ(shown(), std::make_tuple(Ids{kept}, Kind::node, QStringLiteral("kept")));
        overCanvas(Qt::Key_Z, Qt::ControlModifier);
        ASSERT_NE(engine.index().node(victim), nullptr) << "undone";
        EXPECT_EQ(shown(), std::make_tuple(Ids{kept}, Kind::node, QStringLiteral("kept"))) << "after the undo";
    }
}

TEST_F(InspectorViewTest, DeletingARunningSequenceStopsIt)
{
    const NodeID sequence = add(SequenceTriggerDefinition(KeyCombo{1, 0}, "Seq", 5, 1.0));
    const NodeID step = add(ActionDefinition{OutputType::MouseClick{}, "step", {}});
    connect(sequence, step);
    fire(KeyCombo{1, 0}, 0);
    scheduler.runPending();
    ASSERT_TRUE(engine.runningSequenceNodeIDs().contains(sequence));
    select(sequence);

    QTest::mouseClick(inspector().actionsSection()->deleteButton(), Qt::LeftButton);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
    scheduler.advance(10);
    EXPECT_EQ(actions.names().size(), 1u) << "no further iteration after the delete";
}

TEST_F(InspectorViewTest, ChoosingATriggerKindWritesItsDefaultAndKeepsNameAndScope)
{
    const NodeID pad =
        add(TriggerDefinition{MidiDescriptor{1234, 0xB3, 21, 10, 90}, "Pad", std::string("org.example.app")});
    select(pad);
    undo.removeAllSteps();
    haptics->played.clear();
    struct Step {
        TriggerUIType chosen;
        TriggerDescriptor expected;
    };
    const Step steps[] = {
        {TriggerUIType::keyboard, KeyCombo{0, 0}},
        {TriggerUIType::keyboard, KeyCombo{0, 0}},  // the same kind again still writes
        {TriggerUIType::midi, MidiDescriptor{0, 0x90, 60, {}, {}}},
        {TriggerUIType::mouse, MouseTrigger{1, 0, 0.7}},
        {TriggerUIType::gesture, MagicMouseGesture{MagicMouseGestureType::swipeDown, 0, {}, {}}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(TriggerUITypes::label(step.chosen).data());
        // Left as a key combination would be after learning one.
        if (step.chosen == TriggerUIType::keyboard)
            inspector().editing().updateTrigger(pad, [] { return TriggerDescriptor(KeyCombo{5, 0x100000}); });
        auto* editor = dynamic_cast<TriggerEditor*>(inspector().propertiesEditor());
        ASSERT_NE(editor, nullptr);
        TriggerTypePicker* picker = editor->typePicker();
        const int index = picker->findText(QString::fromUtf8(TriggerUITypes::label(step.chosen).data()));
        picker->setCurrentIndex(index);
        emit picker->activated(index);
        const auto* definition = node(pad).kind.get<TriggerDefinition>();
        EXPECT_EQ(definition->trigger, step.expected);
        if (const auto* mouse = definition->trigger.mouse()) {
            EXPECT_EQ(mouse->holdSeconds, 0.7);
        }
        EXPECT_EQ(definition->name, "Pad");
        EXPECT_EQ(definition->appScope, "org.example.app");
        settle();
        auto* shown = dynamic_cast<TriggerEditor*>(inspector().propertiesEditor());
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->typePicker()->type(), step.chosen);
    }
    EXPECT_EQ(played(), std::vector<Played>(5, alignment));
    EXPECT_FALSE(undo.canUndo()) << "trigger edits add no undo step";
}

TEST_F(InspectorViewTest, CycleAndSequenceNodesKeepTheirOwnSettingsThroughAKindSwitch)
{
    CycleTriggerDefinition cycle{KeyCombo{3, 0}, "Cycle", CycleTriggerDefinition::CycleDirection::alternate,
                                 std::string("org.example.app")};
    const NodeID c = add(cycle);
    const NodeID s = add(SequenceTriggerDefinition(KeyCombo{4, 0}, "Seq", 7, 2.5, std::nullopt, MidiDescriptor{0, 0xB0, 1}));
    InspectorEditing& editing = inspector().editing();

    editing.chooseTriggerType(c, TriggerUIType::mouse);
    const auto* cd = node(c).kind.get<CycleTriggerDefinition>();
    EXPECT_EQ(cd->trigger, TriggerDescriptor(MouseTrigger{1, 0, 0.7}));
    EXPECT_EQ(cd->direction, CycleTriggerDefinition::CycleDirection::alternate);
    EXPECT_EQ(cd->name, "Cycle");
    EXPECT_EQ(cd->appScope, "org.example.app");

    editing.chooseTriggerType(s, TriggerUIType::midi);
    const auto* sd = node(s).kind.get<SequenceTriggerDefinition>();
    EXPECT_EQ(sd->trigger, TriggerDescriptor(MidiDescriptor{0, 0x90, 60}));
    EXPECT_EQ(sd->iterations, 7);
    EXPECT_EQ(sd->repeatDelay, 2.5);
    EXPECT_EQ(sd->cancelTrigger, TriggerDescriptor(MidiDescriptor{0, 0xB0, 1}));

    // Aimed at a node that is gone: the feedback plays, nothing is written.
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    haptics->played.clear();
    editing.chooseTriggerType(NodeID(), TriggerUIType::keyboard);
    editing.updateTrigger(NodeID(), [] { return TriggerDescriptor(KeyCombo{}); });
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(played(), std::vector{alignment});
    // Aimed at a node of another kind: the node stays, the graph is assigned once.
    const NodeID d = add(DelayDefinition(1, "D"));
    changes.clear();
    editing.updateTrigger(d, [] { return TriggerDescriptor(KeyCombo{}); });
    EXPECT_EQ(changes.size(), 1);
    EXPECT_EQ(node(d).kind.name(), "D");
}

TEST_F(InspectorViewTest, EditsInPlaceKeepTheEditorAndANewKindBuildsOneAfterTheEvent)
{
    const NodeID pad = add(TriggerDefinition{KeyCombo{7, 0}, "Pad", std::nullopt});
    select(pad);
    PropertiesEditor* editor = inspector().propertiesEditor();
    nameField()->setFocus();

    inspector().editing().updateEnabled(pad, false);
    inspector().editing().updateTrigger(pad, [] { return TriggerDescriptor(KeyCombo{9, 0x20000}); });
    settle();
    EXPECT_EQ(inspector().propertiesEditor(), editor) << "the same editor, refreshed in place";
    EXPECT_TRUE(nameField()->hasFocus());

    inspector().editing().chooseTriggerType(pad, TriggerUIType::midi);
    EXPECT_EQ(inspector().propertiesEditor(), editor) << "not inside the choice's own signal";
    settle();
    EXPECT_NE(inspector().propertiesEditor(), editor);
    EXPECT_EQ(inspector().headerBar()->icon()->symbol(), "music.note");
}

// Presses on a card's header and drags it by the given vertical offsets.
void drag(QWidget* card, std::initializer_list<double> offsets)
{
    const QPointF local(40, 8);
    const QPointF global = card->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &press);
    for (double dy : offsets) {
        QMouseEvent move(QEvent::MouseMove, local + QPointF(0, dy), global + QPointF(0, dy), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(card, &move);
    }
    const QPointF end = global + QPointF(0, offsets.size() ? *(offsets.end() - 1) : 0);
    QMouseEvent release(QEvent::MouseButtonRelease, local, end, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(card, &release);
}

TEST_F(InspectorViewTest, DraggingACardReordersTheSections)
{
    select(add(DelayDefinition(1, "D")));
    InspectorSectionStack* stack = inspector().sections();
    using enum InspectorSection;

    haptics->played.clear();
    drag(stack->card(basic), {3});  // shorter than 5 points: no drag at all
    EXPECT_TRUE(played().empty());

    drag(stack->card(basic), {20, 60, 100, 110, 130, 150});
    EXPECT_EQ(inspector().sectionOrder(), (std::vector{properties, basic, actions}));
    EXPECT_EQ(stack->order(), inspector().sectionOrder());
    // Lifted, moved one place, dropped.
    EXPECT_EQ(played(), std::vector<Played>(3, alignment));

    drag(stack->card(actions), {-90, -210});
    EXPECT_EQ(inspector().sectionOrder(), (std::vector{actions, properties, basic}));

    haptics->played.clear();
    drag(stack->card(actions), {-50, 40});  // a drag that moves nothing still gives feedback at its end
    EXPECT_EQ(inspector().sectionOrder(), (std::vector{actions, properties, basic}));
    EXPECT_EQ(played(), std::vector<Played>(2, alignment));
    EXPECT_FALSE(stack->reorder(actions)->isDragging());
}

TEST_F(InspectorViewTest, TheCollapseButtonCallsTheHost)
{
    SymbolButton* button = inspector().headerBar()->collapseButton();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->toolTip(), QStringLiteral("Collapse Inspector"));
    haptics->played.clear();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(collapses, 1);
    EXPECT_EQ(played(), std::vector{alignment});
}

TEST_F(InspectorViewTest, RecentFoldersStartWithFiveDefaultsAndKeepFiveNewestFirst)
{
    InspectorEditing& editing = inspector().editing();
    EXPECT_EQ(editing.recentPaths(), (QStringList{"~/Documents", "~/Desktop", "~/Downloads", "/media",
                                                  "~/Music"}));
    editing.addToRecents(QStringLiteral("/srv/media"));
    editing.addToRecents(QStringLiteral("~/Desktop"));
    EXPECT_EQ(editing.recentPaths(), (QStringList{"~/Desktop", "/srv/media", "~/Documents", "~/Downloads",
                                                  "/media"}));
    defaults.sync();
    InspectorView again(engine, canvas(), {}, nullptr, &defaults);
    EXPECT_EQ(again.editing().recentPaths(), editing.recentPaths());
}

// One node of each kind whose editor holds value controls or text fields.
std::vector<NodeKind> nodesWithFields()
{
    return {TriggerDefinition{MidiDescriptor{12345, 0xB2, 7, 10, 100}, "MIDI", std::nullopt},
            TriggerDefinition{KeyCombo{17, 0}, "Keys", std::nullopt},
            ActionDefinition{OutputType::TypeText{"Hello", 20}, "Text", {}},
            ActionDefinition{OutputType::MidiCC{1, 74, 64}, "CC", {}},
            ActionDefinition{OutputType::ShowPetal{}, "Petal", {}},
            DelayDefinition(1, "Wait")};
}

// What a key meant for the canvas would change: the nodes, their switches,
// the cables and the selection. A field's own edit changes none of them.
struct GraphShape {
    std::vector<std::pair<NodeID, bool>> nodes;
    std::vector<ConnectionID> connections;
    std::unordered_set<NodeID> selection;
    bool operator==(const GraphShape&) const = default;
};

TEST_F(InspectorViewTest, TheWheelOverUnfocusedControlsScrollsTheInspectorAndChangesNoNode)
{
    main->window.resize(1100, 420);  // short, so that the inspector scrolls
    std::vector<NodeID> ids;
    for (NodeKind& kind : nodesWithFields()) ids.push_back(add(std::move(kind)));
    const Graph before = engine.graph();
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    int controls = 0;
    int scrolled = 0;
    for (const NodeID& id : ids) {
        select(id);
        const test::WheelRound round = test::wheelOverEveryValueControl(&inspector());
        controls += round.controls;
        scrolled += round.scrolled;
        settle();
    }
    EXPECT_GE(controls, 2 * static_cast<int>(ids.size()));  // at least each editor's kind menus
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_EQ(engine.graph(), before);
}

TEST_F(InspectorViewTest, KeysTypedIntoAnyFieldOfTheInspectorNeverReachTheCanvas)
{
    // The window's Undo, as the main window's menu has it.
    QAction undoAction(QStringLiteral("Undo"));
    undoAction.setShortcut(QKeySequence::Undo);
    main->window.addAction(&undoAction);
    QObject::connect(&undoAction, &QAction::triggered, &undo, &UndoManager::undo);

    std::vector<NodeID> ids;
    for (NodeKind& kind : nodesWithFields()) ids.push_back(add(std::move(kind)));
    ASSERT_TRUE(undo.canUndo());
    const std::map<std::string, NodeID> fieldTypes = nodesShowingEachFieldType(ids);

    const auto shape = [this] {
        GraphShape s;
        for (const GraphNode& n : engine.graph().nodes) s.nodes.emplace_back(n.id, n.enabled);
        for (const GraphConnection& c : engine.graph().connections) s.connections.push_back(c.id);
        s.selection = canvas().selectedNodeIDs();
        return s;
    };
    for (const auto& [type, id] : fieldTypes) {
        select(id);
        const GraphShape before = shape();
        for (const test::ShortcutKey& key : test::graphShortcutKeys) {
            test::typeShortcutKeyInto(test::textFieldsByType(&inspector()).at(type), key);
            settle();
            EXPECT_EQ(shape(), before) << type << " ← " << key.name;
        }
    }
}

// In every kind of field of the inspector, with nothing typed since its value
// was stored (the field just given the keyboard, or what was typed stored
// with Return), Ctrl+Z and Ctrl+Shift+Z are the window's Undo and Redo and,
// with nothing to undo, change nothing. Text typed and not yet ended keeps
// Ctrl+Z for the field's own text undo.
TEST_F(InspectorViewTest, CtrlZInAFieldWithNothingTypedSinceItsValueWasStoredIsTheWindowsUndo)
{
    giveTheWindowUndoAndRedo();
    std::vector<NodeID> ids;
    for (NodeKind& kind : nodesWithFields()) ids.push_back(add(std::move(kind)));
    const auto press = [](Qt::KeyboardModifiers modifiers, Qt::Key key = Qt::Key_Z) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        settle();
    };
    for (const auto& [type, id] : nodesShowingEachFieldType(ids)) {
        SCOPED_TRACE(type);
        select(id);
        QWidget* field = test::textFieldsByType(&inspector()).at(type);
        field->setFocus();
        const QString shown = test::fieldText(field);
        if (QLineEdit* line = test::lineOf(field)) {
            // The value typed again and stored: the field's text undo has
            // typing to bring back.
            line->selectAll();
            QTest::keyClicks(line, shown);
            QTest::keyClick(line, Qt::Key_Return);
            settle();
            ASSERT_EQ(test::fieldText(field), shown);
        }
        ASSERT_EQ(QApplication::focusWidget(), field);

        undo.removeAllSteps();
        const Graph stored = engine.graph();
        press(Qt::ControlModifier);
        EXPECT_EQ(engine.graph(), stored) << "nothing to undo: nothing changes";
        EXPECT_EQ(test::fieldText(field), shown);

        const NodeID added = add(DelayDefinition(1, "added"));
        settle();
        ASSERT_EQ(QApplication::focusWidget(), field);
        press(Qt::ControlModifier);
        EXPECT_EQ(engine.index().node(added), nullptr) << "the window's Undo";
        EXPECT_EQ(test::fieldText(field), shown);
        press(Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_NE(engine.index().node(added), nullptr) << "the window's Redo";
        EXPECT_EQ(test::fieldText(field), shown);

        // Typed and not yet stored: Ctrl+Z is the field's.
        if (QLineEdit* line = test::lineOf(field)) line->end(false);
        if (auto* view = qobject_cast<QPlainTextEdit*>(field)) view->moveCursor(QTextCursor::End);
        press(Qt::NoModifier, Qt::Key_7);
        const QString typed = test::fieldText(field);
        ASSERT_NE(typed, shown);
        press(Qt::ControlModifier);
        EXPECT_NE(test::fieldText(field), typed) << "the field's own text undo";
        EXPECT_NE(engine.index().node(added), nullptr) << "and not the window's";
    }
}

class EnabledKeyTest : public InspectorViewTest {
protected:
    void SetUp() override
    {
        InspectorViewTest::SetUp();
        GraphEngineServices s = services();
        s.scrollRotateMonitors.clear();
        otherEngine = std::make_unique<GraphEngine>(false, s);
        other = std::make_unique<GraphWindow>(*otherEngine, defaults);
        other->window.move(1200, 0);
        other->window.show();

        a = add(DelayDefinition(1, "A"));
        select(a);
        Graph g = otherEngine->graph();
        g.nodes.emplace_back(DelayDefinition(1, "B"), Point{200, 200});
        b = g.nodes.back().id;
        otherEngine->setGraph(g);
        other->canvas.setSelectedNodeIDs({b});
        other->canvas.setSelectedNodeID(b);
        main->activate();
        undo.removeAllSteps();
        haptics->played.clear();
    }
    const GraphNode& otherNode() const { return *otherEngine->index().node(b); }

    std::unique_ptr<GraphEngine> otherEngine;
    std::unique_ptr<GraphWindow> other;
    NodeID a, b;
};

TEST_F(EnabledKeyTest, ZeroFlipsTheSelectedNodeOncePerPress)
{
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    // Wherever the focus is in the window, except a text field.
    for (QWidget* target : {static_cast<QWidget*>(main->scene),
                            static_cast<QWidget*>(inspector().basicSection()->enabledSwitch())}) {
        target->setFocus();
        QTest::keyClick(target, Qt::Key_0);
        EXPECT_FALSE(node(a).enabled);
        QTest::keyClick(target, Qt::Key_0, Qt::ShiftModifier);
        EXPECT_TRUE(node(a).enabled);
    }
    EXPECT_EQ(changes.size(), 4);
    EXPECT_EQ(played(), std::vector<Played>(4, generic));
    EXPECT_TRUE(inspector().basicSection()->enabledSwitch()->isChecked());
    EXPECT_FALSE(undo.canUndo());
    EXPECT_TRUE(otherNode().enabled) << "the other window's graph is untouched";
}

TEST_F(EnabledKeyTest, ZeroTypesIntoAFocusedTextField)
{
    typeName("Take");
    QTest::keyClick(nameField(), Qt::Key_0);
    EXPECT_EQ(nameField()->text(), QStringLiteral("Take0"));
    EXPECT_TRUE(node(a).enabled);
    EXPECT_TRUE(played().empty());
}

TEST_F(EnabledKeyTest, EachWindowFlipsOnlyItsOwnSelection)
{
    other->activate();
    QTest::keyClick(other->scene, Qt::Key_0);
    EXPECT_FALSE(otherNode().enabled);
    EXPECT_TRUE(node(a).enabled);

    // A key sent to a window that is not the active one flips nothing.
    QTest::keyClick(main->scene, Qt::Key_0);
    EXPECT_TRUE(node(a).enabled);
    EXPECT_FALSE(otherNode().enabled);

    // Closing one window leaves the other's key working once per press.
    other.reset();
    main->activate();
    QTest::keyClick(main->scene, Qt::Key_0);
    EXPECT_FALSE(node(a).enabled);
}

TEST_F(EnabledKeyTest, ZeroWithSeveralNodesSelectedChangesNothing)
{
    const NodeID c = add(DelayDefinition(1, "C"));
    canvas().setSelectedNodeID(std::nullopt);
    canvas().setSelectedNodeIDs({a, c});
    QSignalSpy changes(&engine, &GraphEngine::graphChanged);
    QTest::keyClick(main->scene, Qt::Key_0);
    EXPECT_EQ(changes.size(), 0);
    EXPECT_TRUE(node(a).enabled);
    EXPECT_TRUE(node(c).enabled);
}

}  // namespace
}  // namespace vantrel::test
