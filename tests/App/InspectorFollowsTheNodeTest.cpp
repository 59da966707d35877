// An inspector field that holds the keyboard, with nothing typed since its
// value was stored, shows what its node holds after a change that comes from
// elsewhere: Revert to Saved, another preset opened, Edit > Undo. Ending the
// edit afterwards (Return, Tab, a click on the canvas) stores nothing new,
// and the field's own text undo starts again from what it shows.

#include "App/MainWindowFixture.h"
#include "Core/Graph.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/GraphEngine.h"
#include "Engine/GraphIndex.h"
#include "Support/TypingIntoFields.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Main/ContentView.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using namespace vantrel;

namespace {

// The nodes both presets hold, under the same identifiers: opening the other
// preset keeps each node selected and its editor in place.
struct Nodes {
    GraphNode trigger{TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note 60", {}}, Point{200, 160}};
    GraphNode delay{DelayDefinition(1.5, "Wait"), Point{200, 420}};
    GraphNode label{LabelDefinition("Saved text", 16, "Label"), Point{520, 160}};
    GraphNode typing{ActionDefinition{OutputType::TypeText{"Hello", 20}, "Type", {}}, Point{520, 420}};
};

// The values the presets give the nodes.
struct Values {
    std::string name;
    std::uint8_t data1;
    double seconds;
    std::string labelText;
    std::string typedText;
};
const Values liveValues{"Note 60", 60, 1.5, "Saved text", "Hello"};
const Values otherValues{"Note 72", 72, 2.5, "Other text", "Other"};

Graph graphWith(const Nodes& nodes, const Values& values, const std::string& name)
{
    Graph graph(name);
    GraphNode trigger = nodes.trigger;
    trigger.kind = TriggerDefinition{MidiDescriptor{0, 0x90, values.data1}, values.name, {}};
    GraphNode delay = nodes.delay;
    delay.kind = DelayDefinition(values.seconds, "Wait");
    GraphNode label = nodes.label;
    label.kind = LabelDefinition(values.labelText, 16, "Label");
    GraphNode typing = nodes.typing;
    typing.kind = ActionDefinition{OutputType::TypeText{values.typedText, 20}, "Type", {}};
    graph.nodes = {trigger, delay, label, typing};
    return graph;
}

// One inspector field: the node it edits, its accessible name, what to type
// into it, and the node's value as the field shows it.
struct Field {
    const char* name;
    GraphNode Nodes::*node;
    const char* accessibleName;
    QString typed;
    std::function<QString(const GraphNode&)> shown;
    // Return types a line into a text view: it ends no edit there.
    bool returnEnds = true;
};

QWidget* byAccessibleName(QWidget* window, const QString& name)
{
    for (QWidget* widget : window->findChildren<QWidget*>())
        if (widget->accessibleName() == name && widget->isVisible()) return widget;
    return nullptr;
}

const GraphNode& nodeIn(const GraphEngine& engine, const NodeID& id) { return *engine.index().node(id); }
const GraphNode& nodeIn(const Graph& graph, const NodeID& id)
{
    return *std::find_if(graph.nodes.begin(), graph.nodes.end(),
                         [&](const GraphNode& node) { return node.id == id; });
}

std::vector<Field> fields()
{
    const auto trigger = [](const GraphNode& node) { return node.kind.get<TriggerDefinition>(); };
    return {
        {"the name field", &Nodes::trigger, "Node name field", "first",
         [=](const GraphNode& node) { return QString::fromStdString(trigger(node)->name); }},
        {"a MIDI byte box", &Nodes::trigger, "MIDI data 1", "61",
         [=](const GraphNode& node) { return QString::number(trigger(node)->trigger.midi()->data1); }},
        {"a number field", &Nodes::delay, "Delay in seconds", "4.25",
         [](const GraphNode& node) {
             return QString::number(node.kind.get<DelayDefinition>()->delaySeconds, 'f', 3);
         }},
        {"a text field", &Nodes::label, "Label text", "Typed label",
         [](const GraphNode& node) { return QString::fromStdString(node.kind.get<LabelDefinition>()->text); }},
        {"the text to type", &Nodes::typing, "Text to type", "Typed words",
         [](const GraphNode& node) {
             const ActionDefinition& action = *node.kind.get<ActionDefinition>();
             return QString::fromStdString(action.output.get<OutputType::TypeText>()->text);
         },
         false},
    };
}

// The change from elsewhere, made while the field holds the keyboard.
enum class Change { revertToSaved, openOtherPreset, editUndo };
const char* changeName(Change change)
{
    switch (change) {
    case Change::revertToSaved: return "Revert to Saved";
    case Change::openOtherPreset: return "opening another preset";
    case Change::editUndo: return "Edit > Undo";
    }
    return "";
}

enum class Ending { returnKey, tabKey, clickOnCanvas };
const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::returnKey: return "Return";
    case Ending::tabKey: return "Tab";
    case Ending::clickOnCanvas: return "a click on the canvas";
    }
    return "";
}

class InspectorFollowsTheNodeTest : public test::MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        QApplication::setActiveWindow(main);
        ASSERT_TRUE(QTest::qWaitForWindowActive(main, test::eventDeadlineMilliseconds));
        writePreset(live, graphWith(nodes, liveValues, "Live"));
        writePreset(other, graphWith(nodes, otherValues, "Live"));
    }

    static void writePreset(const QString& path, const Graph& graph)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(json::writeDocument(graph)));
    }

    QAction* menuAction(const QString& text) const
    {
        for (QAction* a : main->menuBar()->findChildren<QAction*>())
            if (a->text() == text) return a;
        return nullptr;
    }

    // The field's node selected, the field found and given the keyboard.
    QWidget* focusField(const Field& field, const NodeID& id)
    {
        CanvasState& canvas = main->content()->canvas();
        canvas.setSelectedNodeIDs({id});
        canvas.setSelectedNodeID(id);
        QWidget* widget = nullptr;
        test::waitFor([&] { return (widget = byAccessibleName(main, field.accessibleName)) != nullptr; });
        if (!widget) return nullptr;
        widget->setFocus();
        test::waitFor([&] { return QApplication::focusWidget() == widget; });
        return widget;
    }

    // The field's node as the preset `change` starts from shows it, the
    // field found and given the keyboard.
    QWidget* startEditing(const Field& field, Change change)
    {
        GraphEngine& engine = app->engine();
        main->content()->canvas().setSelectedNodeIDs({});
        main->content()->canvas().setSelectedNodeID(std::nullopt);
        if (!engine.loadFlow(live, true).succeeded()) return nullptr;
        // Undo takes back a replacement of the whole canvas: the other preset
        // opened first is what Undo leaves.
        if (change == Change::editUndo && !engine.loadFlow(other, true).succeeded()) return nullptr;
        return focusField(field, (nodes.*field.node).id);
    }

    // Replaces what is typed into the field; Return ends the edit.
    static QWidget* typeInto(QWidget* widget, const QString& text, bool pressReturn)
    {
        QWidget* typedInto = test::lineOf(widget) ? static_cast<QWidget*>(test::lineOf(widget)) : widget;
        if (QLineEdit* line = test::lineOf(widget)) line->selectAll();
        if (auto* view = qobject_cast<QPlainTextEdit*>(widget)) view->selectAll();
        QTest::keyClicks(typedInto, text);
        if (pressReturn) QTest::keyClick(typedInto, Qt::Key_Return);
        return typedInto;
    }

    // The change from elsewhere; the value the field's node then holds, as
    // the preset has it.
    QString change(const Field& field, Change change)
    {
        GraphEngine& engine = app->engine();
        switch (change) {
        case Change::revertToSaved: menuAction("Revert to Saved")->trigger(); break;
        case Change::openOtherPreset: EXPECT_TRUE(engine.loadFlow(other, true).succeeded()); break;
        case Change::editUndo: menuAction("Undo")->trigger(); break;
        }
        QCoreApplication::processEvents();
        const Graph preset = graphWith(nodes, change == Change::openOtherPreset ? otherValues : liveValues, "Live");
        return field.shown(nodeIn(preset, (nodes.*field.node).id));
    }

    QString held(const Field& field) const { return field.shown(nodeIn(app->engine(), (nodes.*field.node).id)); }

    QTemporaryDir folder;
    QString live = folder.filePath("Live.json");
    QString other = folder.filePath("Other.json");
    Nodes nodes;
};

}  // namespace

TEST_F(InspectorFollowsTheNodeTest, AFieldWithNothingTypedShowsWhatItsNodeHoldsAfterAChangeFromElsewhere)
{
    for (const Field& field : fields())
        for (const Change change : {Change::revertToSaved, Change::openOtherPreset, Change::editUndo})
            for (const Ending ending : {Ending::returnKey, Ending::tabKey, Ending::clickOnCanvas}) {
                if (ending == Ending::returnKey && !field.returnEnds) continue;
                SCOPED_TRACE(std::string(field.name) + " × " + changeName(change) + ", then " + endingName(ending));
                QWidget* widget = startEditing(field, change);
                ASSERT_NE(widget, nullptr);
                const QString before = held(field);
                // The user's own edit, stored: the field keeps the keyboard.
                QWidget* typedInto = typeInto(widget, field.typed, field.returnEnds);
                ASSERT_NE(held(field), before) << "the typing was stored";
                ASSERT_EQ(QApplication::focusWidget(), widget);

                const QString changed = this->change(field, change);
                ASSERT_EQ(held(field), changed) << "the node holds the preset's value";
                ASSERT_EQ(QApplication::focusWidget(), widget) << "the field still holds the keyboard";
                EXPECT_EQ(test::fieldText(widget), changed) << "the field shows what its node holds";
                if (QLineEdit* line = test::lineOf(widget))
                    EXPECT_FALSE(line->isUndoAvailable()) << "its text undo starts again from there";
                if (auto* view = qobject_cast<QPlainTextEdit*>(widget))
                    EXPECT_FALSE(view->document()->isUndoAvailable()) << "its text undo starts again from there";

                switch (ending) {
                case Ending::returnKey: QTest::keyClick(typedInto, Qt::Key_Return); break;
                case Ending::tabKey: QTest::keyClick(typedInto, Qt::Key_Tab); break;
                case Ending::clickOnCanvas: {
                    auto* scene = main->findChild<CanvasScene*>();
                    ASSERT_NE(scene, nullptr);
                    QTest::mouseClick(scene, Qt::LeftButton, Qt::NoModifier,
                                      QPoint(scene->width() - 20, scene->height() - 20));
                    break;
                }
                }
                QCoreApplication::processEvents();
                EXPECT_EQ(held(field), changed) << "nothing new was stored";
            }
}

// Typing under way meets a change from elsewhere. Where the field stores
// only when the edit ends (the name, a MIDI byte box) the typing stays, to be
// stored with Return or taken back with Escape; where it stores as the user
// types (a number, a label's text, the text to type) what was typed and
// stored has been replaced, so the field shows what replaced it. Escape then
// takes back nothing of the change: the node keeps what the change gave it.
TEST_F(InspectorFollowsTheNodeTest, EscapeAfterAChangeFromElsewhereKeepsTheChangeWhileTypingWasUnderWay)
{
    for (const Field& field : fields())
        for (const Change change : {Change::revertToSaved, Change::openOtherPreset, Change::editUndo}) {
            SCOPED_TRACE(std::string(field.name) + " × " + changeName(change));
            QWidget* widget = startEditing(field, change);
            ASSERT_NE(widget, nullptr);
            QWidget* typedInto = typeInto(widget, field.typed, false);

            const QString changed = this->change(field, change);
            ASSERT_EQ(QApplication::focusWidget(), widget);
            const bool storesWhenTheEditEnds = field.node == &Nodes::trigger;
            EXPECT_EQ(test::fieldText(widget), storesWhenTheEditEnds ? field.typed : changed)
                << (storesWhenTheEditEnds ? "the typing stays" : "the field shows what replaced the typing");

            QTest::keyClick(typedInto, Qt::Key_Escape);
            QCoreApplication::processEvents();
            EXPECT_EQ(held(field), changed) << "Escape took back the change";
            EXPECT_EQ(test::fieldText(widget), changed);
        }
}
