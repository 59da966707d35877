#include "CanvasEditorFixture.h"

#include "Platform/ConsoleLog.h"
#include "Support/RenderToPng.h"
#include "UI/Canvas/Editing/CanvasContextMenu.h"
#include "UI/Canvas/Editing/CanvasKeyCommands.h"
#include "Support/TypingIntoFields.h"
#include "Support/WaitFor.h"

#include <QComboBox>
#include <QContextMenuEvent>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>

#include <functional>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

class CanvasKeysTest : public CanvasEditorTest {
protected:
    void SetUp() override
    {
        CanvasEditorTest::SetUp();
        previousSink = ConsoleLog::setSink([this](const std::string& line) { console.push_back(line); });
    }
    void TearDown() override { ConsoleLog::setSink(previousSink); }

    QAction* menuAction(QMenu& menu, const QString& text)
    {
        for (QAction* action : menu.actions())
            if (action->text() == text) return action;
        return nullptr;
    }
    QStringList menuTexts(QMenu& menu)
    {
        QStringList texts;
        for (QAction* action : menu.actions()) texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
        return texts;
    }

    ConsoleLog::Sink previousSink;
    std::vector<std::string> console;
};

TEST_F(CanvasKeysTest, QuickAddPutsThePortUnderThePointer)
{
    state.assignZoom(0.5);
    state.assignPan({100, 40});
    hover({300, 200});
    const std::pair<Qt::Key, NodeKind::Type> cases[] = {
        {Qt::Key_T, NodeKind::Type::trigger},  {Qt::Key_S, NodeKind::Type::sequenceTrigger},
        {Qt::Key_A, NodeKind::Type::action},   {Qt::Key_C, NodeKind::Type::cycleTrigger},
        {Qt::Key_D, NodeKind::Type::delay},
    };
    for (const auto& [qtKey, type] : cases) {
        const std::size_t before = engine.graph().nodes.size();
        key(qtKey);
        ASSERT_EQ(engine.graph().nodes.size(), before + 1) << NodeKind::typeName(type);
        const GraphNode& added = engine.graph().nodes.back();
        EXPECT_EQ(added.kind.type(), type);
        const bool outputSide = type == NodeKind::Type::trigger || type == NodeKind::Type::sequenceTrigger;
        const QPointF port = outputSide ? outputPort(added.id) : inputPort(added.id);
        EXPECT_NEAR(port.x(), 300, 1e-9);
        EXPECT_NEAR(port.y(), 200, 1e-9);
    }
}

TEST_F(CanvasKeysTest, ModifiedLettersAddNothing)
{
    hover({300, 200});
    for (const auto modifiers : {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier, Qt::MetaModifier})
        key(Qt::Key_T, modifiers);
    EXPECT_TRUE(engine.graph().nodes.empty());
}

TEST_F(CanvasKeysTest, TypingIntoATextFieldOfTheWindowAddsNothing)
{
    auto* field = new QLineEdit(scene.get());
    field->show();
    field->setFocus();
    key(Qt::Key_T, Qt::NoModifier, field);
    EXPECT_EQ(field->text(), QStringLiteral("t"));
    EXPECT_TRUE(engine.graph().nodes.empty());

    key(Qt::Key_G, Qt::AltModifier, field);
    EXPECT_TRUE(state.showGrid()) << "Option-G acts while typing";
    EXPECT_EQ(field->text(), QStringLiteral("t"));

    QTest::keyPress(field, Qt::Key_Space);
    EXPECT_FALSE(state.isPanningWithSpacebar()) << "a space typed into the field";
    QTest::keyRelease(field, Qt::Key_Space);
    EXPECT_EQ(field->text(), QStringLiteral("t "));
}

TEST_F(CanvasKeysTest, WhateverWidgetTakesTypedTextKeepsEveryShortcutOff)
{
    const NodeID selected = addTrigger({300, 300});
    const NodeID other = addAction({700, 300});
    const auto select = [&] {
        state.setSelectedNodeIDs({selected});
        state.setSelectedNodeID(selected);
    };
    struct Case {
        const char* what;
        std::function<QWidget*()> make;
    };
    const std::vector<Case> cases{
        {"line edit", [] { return new QLineEdit; }},
        {"read-only line edit",
         [] {
             auto* field = new QLineEdit(QStringLiteral("shown"));
             field->setReadOnly(true);
             return field;
         }},
        {"plain text view", [] { return new QPlainTextEdit; }},
        {"rich text view", [] { return new QTextEdit; }},
        {"editable menu",
         [] {
             auto* box = new QComboBox;
             box->setEditable(true);
             box->addItems({"0x90", "0xB0"});
             return box;
         }},
        {"spin box", [] { return new QSpinBox; }},
        {"decimal spin box", [] { return new QDoubleSpinBox; }},
        {"key sequence field", [] { return new QKeySequenceEdit; }},
    };
    for (const Case& c : cases) {
        select();
        QWidget* widget = c.make();
        widget->setParent(scene.get());
        widget->show();
        widget->setFocus();
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr) << c.what;
        for (const ShortcutKey& k : graphShortcutKeys) {
            key(k.key, k.modifiers, focus);
            ASSERT_EQ(engine.graph().nodes.size(), 2u) << c.what << " ← " << k.name;
            EXPECT_TRUE(node(selected).enabled) << c.what << " ← " << k.name;
            EXPECT_EQ(state.selectedNodeIDs(), std::unordered_set<NodeID>{selected}) << c.what << " ← " << k.name;
        }
        delete widget;
    }
    EXPECT_TRUE(node(other).enabled);

    // A menu that takes no typing leaves the shortcuts on.
    select();
    QComboBox menu(scene.get());
    menu.addItems({"One", "Two"});
    menu.show();
    menu.setFocus();
    key(Qt::Key_0, Qt::NoModifier, &menu);
    EXPECT_FALSE(node(selected).enabled);
}

TEST_F(CanvasKeysTest, AMetaClickOpensTheMenuAtThatPoint)
{
    press({400, 300}, Qt::MetaModifier);
    release({400, 300}, Qt::MetaModifier);
    EXPECT_EQ(state.lastContextMenuLocation(), QPointF(400, 300));
    const auto menus = scene->findChildren<QMenu*>();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_TRUE(menus.front()->isVisible());
    menus.front()->close();
}

TEST_F(CanvasKeysTest, ShortcutsActOnlyInTheCanvasWindowWhileItIsActive)
{
    hover({300, 200});
    QLineEdit other;
    other.show();
    activate(&other);
    QTest::keyClick(&other, Qt::Key_T);
    QTest::keyClick(&other, Qt::Key_Backspace);
    EXPECT_TRUE(engine.graph().nodes.empty());

    activate(scene.get());
    key(Qt::Key_T);
    EXPECT_EQ(engine.graph().nodes.size(), 1u);
}

TEST_F(CanvasKeysTest, TheKeyMonitorGoesAwayWithTheCanvas)
{
    scene.reset();
    QWidget window;
    window.show();
    activate(&window);
    QTest::keyClick(&window, Qt::Key_T);
    EXPECT_TRUE(engine.graph().nodes.empty());
}

TEST_F(CanvasKeysTest, DeleteRemovesTheCableFirstThenTheNode)
{
    const NodeID a = addTrigger({200, 200}), b = addAction({600, 200}), c = addAction({600, 500});
    const ConnectionID ab = connect(a, b);
    connect(b, c);
    connect(a, c);
    state.setSelectedConnectionID(ab);
    state.setSelectedNodeID(c);
    state.setSelectedNodeIDs({b, c});

    key(Qt::Key_Backspace);
    EXPECT_EQ(engine.graph().connections.size(), 2u);
    EXPECT_EQ(engine.graph().nodes.size(), 3u);
    EXPECT_FALSE(state.selectedConnectionID().has_value());

    key(Qt::Key_Backspace, Qt::ShiftModifier);
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_TRUE(engine.graph().connections.empty()) << "both directions go";
    EXPECT_EQ(state.selectedNodeIDs(), std::unordered_set<NodeID>{b}) << "the deleted node is selected no more";
    EXPECT_EQ(state.selectedNodeID(), b) << "the one left selected is the one the inspector shows";

    undo.undo();
    EXPECT_EQ(engine.graph().nodes.size(), 3u);
    EXPECT_EQ(state.selectedNodeIDs(), std::unordered_set<NodeID>{b}) << "the node brought back is not selected";

    key(Qt::Key_Delete);
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_EQ(engine.index().node(b), nullptr);
    EXPECT_TRUE(state.selectedNodeIDs().empty());
    EXPECT_FALSE(state.selectedNodeID().has_value());

    key(Qt::Key_Delete);  // nothing selected: nothing goes
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
}

// Backspace, and the key a PC keyboard labels Delete, each remove the
// selected cable or node, as made inside the application and as the X server
// reports the key (by its keycode); typed into a field they edit its text
// and remove nothing. The keypad's Delete (its decimal point with NumLock
// off) is the same key; with NumLock on it types a point and removes
// nothing.
TEST_F(CanvasKeysTest, DeleteAndBackspaceRemoveTheSelectedCableOrNodeButEditAFocusedField)
{
    struct Key {
        const char* name;
        Qt::Key key;
        quint32 xKeycode;  // 0: made inside the application
        QString leftOfTwelve;  // what the key leaves of "12" with the caret after the 1
        bool deletes = true;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        QString text = QString();
    };
    const Key keys[] = {
        {"Delete", Qt::Key_Delete, 0, QStringLiteral("1")},
        {"Delete from the X server", Qt::Key_Delete, 119, QStringLiteral("1")},
        {"Backspace", Qt::Key_Backspace, 0, QStringLiteral("2")},
        {"Backspace from the X server", Qt::Key_Backspace, 22, QStringLiteral("2")},
        {"the keypad's Delete (NumLock off)", Qt::Key_Delete, 91, QStringLiteral("1"), true, Qt::KeypadModifier},
        {"the keypad's point (NumLock on)", Qt::Key_Period, 91, QStringLiteral("1.2"), false, Qt::KeypadModifier,
         QStringLiteral(".")},
    };
    const auto pressInto = [](QWidget* target, const Key& k) {
        if (!k.xKeycode) return QTest::keyClick(target, k.key);
        // A key event of the window system, with no shortcut of the window
        // on the key: the shortcut question, the press, the release.
        QKeyEvent question(QEvent::ShortcutOverride, k.key, k.modifiers, k.xKeycode, 0, 0, k.text);
        question.ignore();
        QApplication::sendEvent(target, &question);
        QKeyEvent press(QEvent::KeyPress, k.key, k.modifiers, k.xKeycode, 0, 0, k.text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, k.key, k.modifiers, k.xKeycode, 0, 0, k.text);
        QApplication::sendEvent(target, &release);
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.name);
        engine.setGraph(Graph());
        const NodeID a = addTrigger({200, 200}), b = addAction({600, 200});
        const ConnectionID ab = connect(a, b);

        state.setSelectedConnectionID(ab);
        pressInto(scene.get(), k);
        EXPECT_EQ(engine.graph().connections.empty(), k.deletes) << "the cable";
        EXPECT_EQ(engine.graph().nodes.size(), 2u);
        EXPECT_EQ(state.selectedConnectionID().has_value(), !k.deletes);

        state.setSelectedConnectionID(std::nullopt);
        state.setSelectedNodeIDs({a});
        state.setSelectedNodeID(a);
        pressInto(scene.get(), k);
        if (k.deletes) {
            ASSERT_EQ(engine.graph().nodes.size(), 1u) << "the node";
            EXPECT_EQ(engine.graph().nodes[0].id, b);
            EXPECT_FALSE(state.selectedNodeID().has_value());
        } else {
            EXPECT_EQ(engine.graph().nodes.size(), 2u) << "the node stays";
            engine.setGraph(Graph("Only b", {*engine.index().node(b)}));
        }

        state.setSelectedNodeIDs({b});
        state.setSelectedNodeID(b);
        auto* field = new QLineEdit(QStringLiteral("12"), scene.get());
        field->show();
        field->setFocus();
        field->setCursorPosition(1);
        pressInto(field, k);
        EXPECT_EQ(field->text(), k.leftOfTwelve) << "the field edits";
        EXPECT_EQ(engine.graph().nodes.size(), 1u) << "the node stays";
        EXPECT_EQ(state.selectedNodeID(), b);
        delete field;
    }
}

TEST_F(CanvasKeysTest, ZeroSwitchesTheNodeElseTheCable)
{
    const NodeID a = addTrigger({200, 200}), b = addAction({600, 200});
    const ConnectionID ab = connect(a, b);
    state.setSelectedConnectionID(ab);
    state.setSelectedNodeID(a);
    key(Qt::Key_0);
    EXPECT_FALSE(node(a).enabled);
    EXPECT_TRUE(engine.graph().connections[0].enabled);
    key(Qt::Key_0, Qt::ControlModifier);
    EXPECT_TRUE(node(a).enabled);

    state.setSelectedNodeID(std::nullopt);
    key(Qt::Key_0);
    EXPECT_FALSE(engine.graph().connections[0].enabled);

    state.setSelectedConnectionID(std::nullopt);
    QTest::keyClick(scene.get(), Qt::Key_0, Qt::KeypadModifier);
    EXPECT_FALSE(engine.graph().connections[0].enabled) << "the keypad 0 is another key";
}

TEST_F(CanvasKeysTest, EscapeClearsTheSelectionAndStopsRunningSequences)
{
    GraphBuilder builder;
    const NodeID sequence = builder.add(SequenceTriggerDefinition(KeyCombo{1, 0}, "Seq", 5, 1.0));
    const NodeID action = builder.action("step");
    builder.connect(sequence, action);
    engine.setGraph(builder.graph);
    engine.processTrigger(KeyCombo{1, 0}, 0);
    scheduler.runPending();
    ASSERT_FALSE(engine.runningSequenceNodeIDs().empty());
    state.setSelectedNodeIDs({sequence});
    state.setSelectedNodeID(sequence);

    key(Qt::Key_Escape);
    EXPECT_TRUE(engine.runningSequenceNodeIDs().empty());
    EXPECT_TRUE(state.selectedNodeIDs().empty());
    EXPECT_FALSE(state.selectedNodeID().has_value());
    scheduler.advance(10);
    EXPECT_EQ(actions.names().size(), 1u) << "no further run after the cancel";
}

TEST_F(CanvasKeysTest, AnEscapeThatTheFocusedFieldClaimsIsLeftToIt)
{
    const NodeID selected = addTrigger({300, 300});
    state.setSelectedNodeIDs({selected});
    state.setSelectedNodeID(selected);
    // A field that claims Escape while it holds an edit, before any shortcut
    // acts, and takes the edit back with it.
    struct Field final : QLineEdit {
        int escapes = 0;
        bool event(QEvent* event) override
        {
            if (event->type() == QEvent::ShortcutOverride && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
                && isModified()) {
                event->accept();
                return true;
            }
            return QLineEdit::event(event);
        }
        void keyPressEvent(QKeyEvent* event) override
        {
            if (event->key() != Qt::Key_Escape) return QLineEdit::keyPressEvent(event);
            ++escapes;
            setModified(false);
        }
    };
    auto* field = new Field;
    field->setParent(scene.get());
    field->show();
    field->setFocus();
    QTest::keyClicks(field, "12");
    key(Qt::Key_Escape, Qt::NoModifier, field);
    EXPECT_EQ(field->escapes, 1);
    EXPECT_EQ(state.selectedNodeID(), selected);

    key(Qt::Key_Escape, Qt::NoModifier, field);
    EXPECT_EQ(field->escapes, 1) << "with nothing to take back the field lets Escape go";
    EXPECT_EQ(state.selectedNodeID(), std::nullopt);
}

TEST_F(CanvasKeysTest, CommandSWithoutAPresetBeepsAndSaysSo)
{
    key(Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(console.size(), 1u);
    EXPECT_EQ(console[0], CanvasKeyCommands::noPresetLine);
    EXPECT_TRUE(engine.graph().nodes.empty()) << "and adds no sequence trigger";
}

TEST(CanvasKeyCommandsWording, TheConsoleLineNamesTheKeysAsLinuxDoes)
{
    EXPECT_EQ(std::string(CanvasKeyCommands::noPresetLine),
              "\u26A0\uFE0F Ctrl+S: No preset selected to overwrite. Use Presets to load or save one first.");
}

TEST_F(CanvasKeysTest, CanvasKeysWinOverTheWindowsMenuShortcuts)
{
    int menuSaves = 0;
    QAction save(QStringLiteral("Save"));
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    QObject::connect(&save, &QAction::triggered, [&] { ++menuSaves; });
    scene->addAction(&save);
    scene->setFocus();

    key(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(menuSaves, 0);
    ASSERT_EQ(console.size(), 1u) << "the canvas's own save ran once";

    // A key the canvas passes on still reaches the shortcut.
    save.setShortcut(QKeySequence(Qt::CTRL | Qt::Key_K));
    key(Qt::Key_K, Qt::ControlModifier);
    EXPECT_EQ(menuSaves, 1);
    EXPECT_EQ(console.size(), 1u);
}

TEST_F(CanvasKeysTest, CommandSSavesOverTheActivePreset)
{
    const QString path = folder.filePath("mine.json");
    engine.saveFlow(path);
    ASSERT_EQ(engine.activePresetPath(), path);
    addAction({0, 0}, "Saved by key");
    console.clear();
    key(Qt::Key_S, Qt::ControlModifier);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("Saved by key"));

    console.clear();
    key(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(console.empty()) << "Command-Shift-S is no save";
}

TEST_F(CanvasKeysTest, CommandRResetsAndOptionGTogglesTheGridAndCommandASelectsAll)
{
    const NodeID a = addAction({0, 0}), b = addAction({300, 0});
    state.assignZoom(0.4);
    state.assignPan({30, -70});
    key(Qt::Key_R, Qt::ControlModifier);
    // A spring of 0.25 s carries the view back: not there at once, there soon.
    EXPECT_EQ(state.zoom(), 0.4);
    EXPECT_EQ(state.pan(), QPointF(30, -70));
    scheduler.advance(0.1);
    EXPECT_GT(state.zoom(), 0.4);
    EXPECT_LT(state.zoom(), 1.0);
    scheduler.advance(0.5);
    EXPECT_EQ(state.zoom(), 1.0);
    EXPECT_EQ(state.pan(), QPointF(0, 0));

    key(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(state.showGrid());
    key(Qt::Key_G, Qt::AltModifier | Qt::ControlModifier);
    EXPECT_FALSE(state.showGrid());

    key(Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(state.selectedNodeIDs(), (std::unordered_set<NodeID>{a, b}));
    EXPECT_TRUE(state.selectedNodeID().has_value());
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
}

TEST_F(CanvasKeysTest, SpaceHeldPansOnlyWhileDown)
{
    QTest::keyPress(scene.get(), Qt::Key_Space);
    EXPECT_TRUE(state.isPanningWithSpacebar());
    EXPECT_EQ(scene->cursor().shape(), Qt::OpenHandCursor);
    QTest::keyRelease(scene.get(), Qt::Key_Space);
    EXPECT_FALSE(state.isPanningWithSpacebar());
    EXPECT_EQ(scene->cursor().shape(), Qt::ArrowCursor);
}

// Each add item places its node at once: no dialog follows, so no ellipsis.
TEST_F(CanvasKeysTest, ContextMenuItemsFollowTheSelection)
{
    std::unique_ptr<QMenu> menu(editor->contextMenu().build());
    EXPECT_EQ(menuTexts(*menu), (QStringList{"-", "Add Trigger", "Add Action", "Add Delay",
                                             "Add Label"}));
    const NodeID a = addAction({0, 0});
    state.setSelectedNodeID(a);
    menu.reset(editor->contextMenu().build());
    EXPECT_EQ(menuTexts(*menu), (QStringList{"Delete Node", "Set as Default", "-", "Add Trigger",
                                             "Add Action", "Add Delay", "Add Label"}));
}

TEST_F(CanvasKeysTest, ContextMenuShowsItsDividerAndDeleteInRed)
{
    // With nothing selected the divider is the menu's first item; it shows.
    std::unique_ptr<QMenu> menu(editor->contextMenu().build());
    QAction* divider = menu->actions().front();
    ASSERT_TRUE(divider->isSeparator());
    EXPECT_GT(menu->actionGeometry(divider).height(), 0);

    // "Delete Node" is drawn in red; the items below it are not.
    state.setSelectedNodeID(addAction({0, 0}));
    menu.reset(editor->contextMenu().build());
    menu->popup(scene->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get(), test::eventDeadlineMilliseconds));
    const QImage picture = renderToPng(*menu, QStringLiteral("canvas-context-menu"));
    const auto redPixels = [&](const QString& text) {
        const QRect row = menu->actionGeometry(menuAction(*menu, text));
        int count = 0;
        for (int y = row.top(); y <= row.bottom(); ++y)
            for (int x = row.left(); x <= row.right(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                if (c.red() > 150 && c.red() > c.green() + 80 && c.red() > c.blue() + 80) ++count;
            }
        return count;
    };
    EXPECT_GT(redPixels("Delete Node"), 10);
    EXPECT_EQ(redPixels("Set as Default"), 0);
    EXPECT_EQ(redPixels("Add Trigger"), 0);
    menu->close();
}

// With nothing selected the divider leads the menu: it is drawn as a line
// that shows, with the menu's background between it and the menu's border.
TEST_F(CanvasKeysTest, TheLeadingDividerShowsClearOfTheMenusBorder)
{
    std::unique_ptr<QMenu> menu(editor->contextMenu().build());
    menu->popup(scene->mapToGlobal(QPoint(20, 20)));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu.get(), test::eventDeadlineMilliseconds));
    const QImage picture = renderToPng(*menu, QStringLiteral("canvas-context-menu-nothing-selected"));
    const QRect divider = menu->actionGeometry(menu->actions().front());
    ASSERT_GE(divider.height(), 7);
    const QRgb background = picture.pixel(divider.center().x(), divider.bottom());
    const auto inkedColumns = [&](int y) {
        int count = 0;
        for (int x = divider.left() + 10; x <= divider.right() - 10; ++x)
            if (std::abs(qGray(picture.pixel(x, y)) - qGray(background)) > 12) ++count;
        return count;
    };
    int line = -1;
    for (int y = divider.top(); y <= divider.bottom(); ++y)
        if (inkedColumns(y) > (divider.width() - 20) * 8 / 10) line = y;
    ASSERT_GE(line, 0) << "no divider line drawn";
    EXPECT_GE(line, 4) << "clear of the menu's top border";
    EXPECT_EQ(inkedColumns(line - 2), 0);
    EXPECT_EQ(inkedColumns(line + 2), 0);
    menu->close();
}

TEST_F(CanvasKeysTest, MenuAddsAtTheSecondaryClickOrBesideTheCentre)
{
    state.assignZoom(0.5);
    state.assignPan({100, 50});
    std::unique_ptr<QMenu> menu(editor->contextMenu().build());
    menuAction(*menu, "Add Action")->trigger();
    EXPECT_EQ(engine.graph().nodes.back().position, (Point{(500 + 220 - 100) / 0.5, (350 - 50) / 0.5}));

    // A right click records where the menu opened.
    mouse(QEvent::MouseButtonPress, {300, 250}, Qt::RightButton, Qt::RightButton);
    mouse(QEvent::MouseButtonRelease, {300, 250}, Qt::RightButton, Qt::NoButton);
    menu.reset(editor->contextMenu().build());
    menuAction(*menu, "Add Trigger")->trigger();
    EXPECT_EQ(engine.graph().nodes.back().position, (Point{400, 400}));
    EXPECT_EQ(engine.graph().nodes.back().kind.name(), "Rotate Gesture");
}

TEST_F(CanvasKeysTest, SetAsDefaultThenAddUsesIt)
{
    const NodeID delay = add(DelayDefinition(2, "Two seconds"), {0, 0});
    const NodeID other = addAction({400, 0});
    state.setSelectedNodeID(delay);
    std::unique_ptr<QMenu> menu(editor->contextMenu().build());
    menuAction(*menu, "Set as Default")->trigger();
    menuAction(*menu, "Add Delay")->trigger();
    const GraphNode& added = engine.graph().nodes.back();
    ASSERT_NE(added.kind.get<DelayDefinition>(), nullptr);
    EXPECT_EQ(added.kind.get<DelayDefinition>()->delaySeconds, 2);
    EXPECT_EQ(added.kind.name(), "Two seconds");

    // "Delete Node" acts on the selected node, not the one clicked.
    connect(other, delay);
    QContextMenuEvent event(QContextMenuEvent::Mouse, viewOf(node(other).position).toPoint(),
                            scene->mapToGlobal(viewOf(node(other).position).toPoint()));
    QApplication::sendEvent(scene.get(), &event);
    auto* shown = scene->findChildren<QMenu*>().last();
    menuAction(*shown, "Delete Node")->trigger();
    shown->close();
    EXPECT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_TRUE(engine.graph().connections.empty());
    EXPECT_FALSE(state.selectedNodeID().has_value());
}

}  // namespace
}  // namespace vantrel::test
