// What Vantrel shows speaks of Linux: no other system's keys, applications,
// features or settings. The texts are gathered from the real windows (what
// they paint, and the tooltips, menu rows, list rows and placeholders they
// hold), from the texts the canvas paints into its cards, and from the
// console; the values that presets and Petals store are exempt, since files
// stay portable and only what is shown changes.

#include "App/MainWindow.h"
#include "App/SceneWindow.h"
#include "App/TestAppSetup.h"
#include "App/VantrelApp.h"
#include "Actions/KeySender.h"
#include "Actions/TextSender.h"
#include "Core/ModifierFlags.h"
#include "Engine/GraphEngine.h"
#include "Infrastructure/GlobalAccessibility.h"
#include "Input/RightClickHoldMonitor.h"
#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEditorView.h"
#include "Petal/Editor/SFSymbolPicker.h"
#include "UI/Icons/SymbolCaption.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Platform.h"
#include "Support/LocalHttpResponder.h"
#include "Support/ManualScheduler.h"
#include "Support/WaitFor.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCardContent.h"
#include "UI/Canvas/NodeCardSummary.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Main/ContentView.h"
#include "UI/Settings/MenuPickerButton.h"
#include "UI/Toolbar/InfoPopover.h"
#include "UI/Toolbar/PopoverFrame.h"
#include "UI/Toolbar/MainToolbar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QTextItem>

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

using namespace vantrel;
namespace M = ModifierFlags;

namespace {

// The names of another system that a Linux user must not meet. "Key
// Command" is the plain name of the key action, not the Command key.
struct Forbidden {
    const char* pattern;
    QRegularExpression::PatternOptions options = QRegularExpression::NoPatternOption;
};
const Forbidden forbidden[] = {
    {"(?<!Key )\\bCommand\\b"},
    {"\\bCmd\\b"},
    {"\\bOption\\b"},
    {"\\bOpt\\b"},
    {"\\bControl\\b(?! Change)"},  // the Super key; Linux says Ctrl for Control
    {"[\u2318\u2325\u2303\u21E7]"},  // the other system's modifier glyphs
    {"\\bFinder\\b", QRegularExpression::CaseInsensitiveOption},
    {"spotlight", QRegularExpression::CaseInsensitiveOption},
    {"\\bApple", QRegularExpression::CaseInsensitiveOption},
    {"mac ?os|\\bOS X\\b|\\bMac\\b", QRegularExpression::CaseInsensitiveOption},
    {"mission control", QRegularExpression::CaseInsensitiveOption},
    {"launchpad", QRegularExpression::CaseInsensitiveOption},
    {"force click", QRegularExpression::CaseInsensitiveOption},
    {"\\bDock\\b"},
    {"system (settings|preferences)", QRegularExpression::CaseInsensitiveOption},
    {"\\biPhone|\\biPad|\\bSafari\\b|\\bSiri\\b|\\biCloud\\b|Touch Bar|Magic Mouse",
     QRegularExpression::CaseInsensitiveOption},
    {"CGEvent|event ?tap|\\bNSEvent|\\bIOHID", QRegularExpression::CaseInsensitiveOption},
    // The other system's permission panels; Linux checks XTEST and XInput 2.
    {"\\bAccessibility\\b|input monitoring|\\bPrivacy\\b", QRegularExpression::CaseInsensitiveOption},
};

// Every text painted through a painter on it.
class TextRecorder final : public QPaintDevice {
public:
    QStringList texts;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 4000;
        case PdmWidthMM:
        case PdmHeightMM: return 1000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDepth: return 32;
        case PdmNumColors: return INT_MAX;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return 0;
        }
    }

private:
    class Engine final : public QPaintEngine {
    public:
        explicit Engine(QStringList& texts) : QPaintEngine(AllFeatures), texts_(texts) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { texts_.append(item.text()); }
        Type type() const override { return User; }

    private:
        QStringList& texts_;
    };
    mutable Engine engine_{texts};
};

class ShownTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        server.answer(404, "");
        app = std::make_unique<VantrelApp>(test::testAppSetup(scheduler, server));
    }
    void TearDown() override
    {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (qobject_cast<QDialog*>(top) || qobject_cast<QMenu*>(top)) top->close();
        app.reset();
    }

    // What the widget and everything in it paints, holds in menus and
    // lists, and offers as tooltips and placeholders.
    void gather(QWidget* root, const QString& where)
    {
        TextRecorder recorder;
        if (root->isVisible()) root->render(&recorder);
        for (const QString& text : recorder.texts) add(text, where + QStringLiteral(" (painted)"));
        QList<QWidget*> widgets = root->findChildren<QWidget*>();
        widgets.prepend(root);
        for (QWidget* widget : widgets) {
            const QString at = where + QStringLiteral(" › ") + QString::fromLatin1(widget->metaObject()->className());
            add(widget->toolTip(), at + QStringLiteral(" tooltip"));
            add(widget->accessibleName(), at + QStringLiteral(" accessible name"));
            add(widget->accessibleDescription(), at + QStringLiteral(" accessible description"));
            add(widget->windowTitle(), at + QStringLiteral(" title"));
            if (auto* label = qobject_cast<QLabel*>(widget)) add(label->text(), at);
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) add(button->text(), at);
            if (auto* box = qobject_cast<QGroupBox*>(widget)) add(box->title(), at);
            if (auto* field = qobject_cast<QLineEdit*>(widget)) {
                add(field->text(), at);
                add(field->placeholderText(), at + QStringLiteral(" placeholder"));
            }
            if (auto* edit = qobject_cast<QPlainTextEdit*>(widget))
                add(edit->placeholderText(), at + QStringLiteral(" placeholder"));
            if (auto* combo = qobject_cast<QComboBox*>(widget)) {
                add(combo->placeholderText(), at + QStringLiteral(" placeholder"));
                for (int i = 0; i < combo->count(); ++i) add(combo->itemText(i), at + QStringLiteral(" row"));
            }
            if (auto* picker = qobject_cast<MenuPickerButton*>(widget)) add(picker->faceText(), at);
            for (QAction* action : widget->actions()) gatherAction(action, at);
        }
    }
    void gatherAction(QAction* action, const QString& where)
    {
        add(action->text(), where + QStringLiteral(" action"));
        add(action->toolTip() == action->text() ? QString() : action->toolTip(), where + QStringLiteral(" action tooltip"));
        if (QMenu* menu = action->menu()) {
            emit menu->aboutToShow();  // menus built as they open
            for (QAction* inner : menu->actions()) gatherAction(inner, where + QStringLiteral(" › ") + action->text());
        }
    }
    void add(const QString& text, const QString& where)
    {
        if (text.trimmed().isEmpty() || stored.contains(text)) return;
        shown.emplace_back(text, where);
    }

    static void settle()
    {
        for (int pass = 0; pass < 3; ++pass) {
            QCoreApplication::sendPostedEvents();
            QCoreApplication::processEvents();
        }
    }

    NodeID addNode(Graph& graph, NodeKind kind)
    {
        graph.nodes.emplace_back(std::move(kind), Point{200, 200.0 + 150 * graph.nodes.size()});
        return graph.nodes.back().id;
    }

    // One node of every kind, with keys, gestures and names that once showed
    // another system's words.
    Graph everyKindOfNode()
    {
        Graph graph;
        graph.name = "Words";
        const auto gesture = [](MagicMouseGestureType type, std::uint64_t modifiers = 0) {
            return MagicMouseGesture{type, modifiers, {}, {}};
        };
        addNode(graph, TriggerDefinition{KeyCombo{38, M::command | M::option}, "J trigger"});
        addNode(graph, TriggerDefinition{KeyCombo{96, M::function | M::control}, "F5 trigger"});
        addNode(graph, TriggerDefinition{KeyCombo{126, M::function | M::numericPad}, "Up trigger"});
        addNode(graph, TriggerDefinition{gesture(MagicMouseGestureType::launchpad), "Strong pinch"});
        addNode(graph, TriggerDefinition{gesture(MagicMouseGestureType::forceClick, M::command), "Hard press"});
        addNode(graph, TriggerDefinition{MouseTrigger{1, M::option, 0.5}, "Hold"});
        addNode(graph, TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note"});
        addNode(graph, CycleTriggerDefinition{KeyCombo{0, M::control}, "Cycle",
                                              CycleTriggerDefinition::CycleDirection::forward});
        SequenceTriggerDefinition sequence(KeyCombo{123, M::function | M::numericPad}, "Sequence", 2, 0.5);
        sequence.cancelTrigger = gesture(MagicMouseGestureType::forceClick);
        addNode(graph, sequence);
        for (OutputType output : {OutputType(OutputType::Key{KeyCombo{36, M::command}}),
                                  OutputType(OutputType::TypeText{"Hello", 5}),
                                  OutputType(OutputType::LaunchApp{"org.gnome.Nautilus", "Files"}),
                                  OutputType(OutputType::OpenFinderPath{"~/Documents"}),
                                  OutputType(OutputType::MouseClick{}), OutputType(OutputType::MidiCC{1, 7, 64}),
                                  OutputType(OutputType::MidiScrollWheelToCC{1, 10, 0}),
                                  OutputType(OutputType::RotateGestureToCC{1, 11, false})})
            addNode(graph, ActionDefinition{output, "Action", {}});
        addNode(graph, DelayDefinition(1, "Delay"));
        addNode(graph, LabelDefinition("Label"));
        return graph;
    }

    // Whether the gathering saw `text` somewhere: it reads the real windows.
    bool saw(const QString& text) const
    {
        return std::any_of(shown.begin(), shown.end(), [&text](const auto& entry) { return entry.first == text; });
    }

    static bool anyRuleMatches(const QString& text)
    {
        return std::any_of(std::begin(forbidden), std::end(forbidden), [&text](const Forbidden& rule) {
            return QRegularExpression(QString::fromUtf8(rule.pattern), rule.options).match(text).hasMatch();
        });
    }

    void expectNoOtherSystemsNames()
    {
        ASSERT_FALSE(shown.empty());
        for (const auto& [text, where] : shown) {
            for (const Forbidden& rule : forbidden) {
                const QRegularExpression pattern(QString::fromUtf8(rule.pattern), rule.options);
                EXPECT_FALSE(pattern.match(text).hasMatch())
                    << where.toStdString() << ": \"" << text.toStdString() << "\"";
            }
        }
    }

    test::ManualScheduler scheduler;
    test::LocalHttpResponder server;
    std::unique_ptr<VantrelApp> app;
    std::set<QString> stored;  // values of the documents: exempt
    std::vector<std::pair<QString, QString>> shown;
};

}  // namespace

TEST_F(ShownTextsTest, TheRulesFindTheOtherSystemsNamesAndSpareLinuxOnes)
{
    for (const char* other : {"\u2318\u21E7 Key 12", "Command+S", "Option-click", "Control+J", "Open in Finder",
                              "Apple Dark", "Spotlight Glass", "Force Click", "Launchpad", "Mission Control",
                              "macOS", "System Settings", "System Preferences", "iPhone", "Safari", "Dock",
                              "Failed to create CGEventSource", "failed to create event tap",
                              "Accessibility Permission Needed", "Input Monitoring Settings", "Security & Privacy"})
        EXPECT_TRUE(anyRuleMatches(QString::fromUtf8(other))) << other;
    for (const char* ours : {"Key Command", "MIDI Control Change", "Ctrl+Alt+J", "Super", "Graphite",
                              "Frosted Glass", "Hard Press (not on Linux)", "web browser", "Docked"})
        EXPECT_FALSE(anyRuleMatches(QString::fromUtf8(ours))) << ours;
}

TEST_F(ShownTextsTest, TheMainWindowItsInspectorsCardsMenusAndSheetsSpeakOfLinux)
{
    MainWindow* window = app->openMainWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window, test::eventDeadlineMilliseconds));
    Graph graph = everyKindOfNode();
    for (const GraphNode& node : graph.nodes) stored.insert(QString::fromStdString(node.kind.name()));
    app->engine().setGraph(graph);
    settle();

    ContentView* content = window->content();
    gather(window, QStringLiteral("main window"));
    for (const GraphNode& node : graph.nodes) {
        for (const QString& row : NodeCardSummary::rows(node.kind)) add(row, QStringLiteral("card summary"));
        add(NodeCardContent::icon(node.kind), QStringLiteral("card icon"));
        content->canvas().setSelectedNodeIDs({node.id});
        content->canvas().setSelectedNodeID(node.id);
        settle();
        gather(content->inspector(), QStringLiteral("inspector of ") + QString::fromStdString(node.kind.name()));
    }

    // The canvas's context menu, with a node selected.
    auto* scene = window->findChild<CanvasScene*>();
    ASSERT_NE(scene, nullptr);
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(40, 40), scene->mapToGlobal(QPoint(40, 40)));
    QApplication::sendEvent(scene, &click);
    settle();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* menu = qobject_cast<QMenu*>(top); menu && menu->isVisible()) gather(menu, QStringLiteral("canvas menu"));

    content->toolbar()->showSettings();
    settle();
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QDialog*>(top) && top->isVisible()) gather(top, QStringLiteral("settings"));
    content->toolbar()->toggleInfoPopover();
    settle();
    if (QWidget* info = content->toolbar()->infoPopover()) gather(info, QStringLiteral("info popover"));
    content->toolbar()->togglePresetBrowser();
    settle();
    if (QWidget* presets = content->toolbar()->presetBrowser()) gather(presets, QStringLiteral("preset browser"));

    app->showAbout();
    settle();
    if (QWidget* about = app->window(VantrelApp::aboutWindowId)) gather(about, QStringLiteral("about"));

    // What the gathering must have met on its way.
    for (const char* text : {"Ctrl+Alt+J", "Super+F5", "Up", "Strong Pinch In", "Ctrl Hard Press (not on Linux)",
                             "Hard Press (not on Linux)", "Key: A", "Return", "Add Trigger", "Graphite",
                             "Save or overwrite the current preset"})
        EXPECT_TRUE(saw(QString::fromUtf8(text))) << text;
    expectNoOtherSystemsNames();
}

TEST_F(ShownTextsTest, ThePetalEditorItsLeavesLooksAndSymbolsSpeakOfLinux)
{
    app->openMainWindow();
    PetalDefinition petal = PetalDefinition::empty("Words", 6);
    petal.appearance.styleName = "Spotlight Glass";  // stored under its old name
    const auto single = [](std::string name, PetalTarget target) {
        return PetalModule(PetalModule::SingleAction{PetalEntry{Uuid::random(), std::move(name), {}, {}, std::move(target)}});
    };
    petal.leaves[0].module = single("Key", OutputType(OutputType::Key{KeyCombo{38, M::command}}));
    petal.leaves[0].symbolName = "command";
    petal.leaves[1].module = single("Browser", PetalTarget::Application{"org.mozilla.firefox", "Firefox"});
    petal.leaves[1].symbolName = "safari";
    petal.leaves[2].module = single("Ring", PetalCursorHighlightConfig{});
    petal.leaves[2].symbolName = "iphone";
    petal.leaves[3].module = single("Lens", PetalZoomToCursorConfig{});
    petal.leaves[4].module = single("Draw", PetalAnnotateConfig{});
    petal.leaves[5].module = PetalModule::collection(
        PetalModule::Kind::folderCollection,
        {PetalEntry{Uuid::random(), "Music", {}, {}, PetalTarget::Folder{"~/Music"}},
         PetalEntry{Uuid::random(), "Films", {}, {}, PetalTarget::Folder{"~/Films"}}});
    PetalStore::shared().save(petal);
    // The look's stored name is exempt; the symbol names are not: every
    // place that shows a symbol shows its caption.
    stored.insert(QStringLiteral("Spotlight Glass"));
    for (const PetalLeaf& leaf : petal.leaves) stored.insert(QString::fromStdString(leaf.label));

    app->routeOpenPetalEditor(petal.id);
    auto* window = static_cast<SceneWindow*>(app->window(VantrelApp::petalEditorWindowId));
    ASSERT_NE(window, nullptr);
    auto* editor = qobject_cast<PetalEditorView*>(window->content());
    ASSERT_NE(editor, nullptr);
    scheduler.advance(0.2);
    settle();
    ASSERT_EQ(editor->controller().selectedID(), petal.id);
    gather(window, QStringLiteral("Petal editor"));
    for (int leaf = 0; leaf < static_cast<int>(petal.leaves.size()); ++leaf) {
        editor->controller().clickLeaf(leaf);
        settle();
        gather(window, QStringLiteral("Petal editor, leaf ") + QString::number(leaf));
    }
    PetalStore::shared().remove(petal.id);
    // The leaves' symbol fields, read from the window.
    for (const char* text : {"Frosted Glass", "Graphite", "Ctrl+J", "web browser", "ctrl key", "phone", "Fan leaves on hover"})
        EXPECT_TRUE(saw(QString::fromUtf8(text))) << text;

    for (const QString& name : SFSymbolPicker::catalog()) add(SymbolCaption::of(name), QStringLiteral("symbol caption"));
    expectNoOtherSystemsNames();
}

TEST_F(ShownTextsTest, ConsoleLinesSpeakOfLinux)
{
    std::vector<std::string> lines;
    const ConsoleLog::Sink previous = ConsoleLog::setSink([&lines](const std::string& line) { lines.push_back(line); });
    static std::vector<std::string>* warnings = nullptr;
    std::vector<std::string> warned;
    warnings = &warned;
    const QtMessageHandler previousHandler = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& text) { warnings->push_back(text.toStdString()); });

    auto untrusted = std::make_unique<MemoryInputPoster>();
    MemoryInputPoster* poster = untrusted.get();
    poster->trusted = false;
    Platform::setInputPoster(std::move(untrusted));
    KeySender::fire(KeyCombo{38, 0});
    TextSender::fire("Hi", 0);
    GlobalAccessibility::checkAndWarnIfNeeded();
    poster->trusted = true;
    poster->sourceAvailable = false;
    KeySender::fire(KeyCombo{38, 0});
    Platform::setInputPoster(nullptr);

    RightClickHoldMonitor monitor(scheduler, nullptr);
    monitor.start();

    qInstallMessageHandler(previousHandler);
    ConsoleLog::setSink(previous);
    for (const std::string& line : warned) lines.push_back(line);
    ASSERT_GE(lines.size(), 5u);
    for (const std::string& line : lines) add(QString::fromStdString(line), QStringLiteral("console"));
    for (const char* line : {"❌ KeySender: Input cannot be sent: XTEST is not available",
                             "❌ KeySender: No X connection to send input through"})
        EXPECT_TRUE(saw(QString::fromUtf8(line))) << line;
    expectNoOtherSystemsNames();
}
