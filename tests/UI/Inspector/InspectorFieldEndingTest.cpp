#include "UI/Inspector/ActionEditorFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Support/FieldHolderGoing.h"
#include "Support/RenderToPng.h"
#include "Support/TypingIntoFields.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Inspector/BasicSection.h"
#include "UI/Inspector/ClickAtPositionActionEditor.h"
#include "UI/Inspector/EditableNumberTextField.h"
#include "UI/Inspector/EditableOptionalNumberTextField.h"
#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/GestureTriggerEditor.h"
#include "UI/Inspector/MidiDropdownField.h"
#include "UI/Inspector/MidiTriggerEditor.h"
#include "UI/Inspector/MouseTriggerEditor.h"
#include "UI/Inspector/MoveMouseActionEditor.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantrel::test {
namespace {

using O = OutputType;

// How a user ends typing into a field of the inspector.
enum class Ending { returnKey, tabKey, clickOnEmptyCanvas, clickOnOtherNode, escapeKey };
constexpr Ending allEndings[] = {Ending::returnKey, Ending::tabKey, Ending::clickOnEmptyCanvas,
                                 Ending::clickOnOtherNode, Ending::escapeKey};

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::returnKey: return "Return";
    case Ending::tabKey: return "Tab";
    case Ending::clickOnEmptyCanvas: return "a click on the empty canvas";
    case Ending::clickOnOtherNode: return "a click on the other node";
    case Ending::escapeKey: return "Escape";
    }
    return "";
}

// A node's kind as its file has it, one entry per value: the path of keys
// (and list positions) to it, and its JSON text.
using StoredValues = std::map<std::string, std::string>;

void collect(const QJsonValue& value, const std::string& path, StoredValues& values)
{
    if (value.isObject()) {
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            collect(it.value(), path + "/" + it.key().toStdString(), values);
    } else if (value.isArray()) {
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) collect(array[i], path + "/" + std::to_string(i), values);
    } else {
        const QByteArray text = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        values[path] = text.mid(1, text.size() - 2).toStdString();
    }
}

StoredValues storedValues(const NodeKind& kind)
{
    StoredValues values;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json::writeDocument(kind)));
    collect(document.object(), std::string(), values);
    return values;
}

// The node every row starts from, and the second node of the same kind
// beside it on the canvas.
NodeKind midiTrigger() { return TriggerDefinition{MidiDescriptor{0, 0xB0, 99, 10, 100}, "Note 60", std::nullopt}; }
NodeKind midiCycle()
{
    return CycleTriggerDefinition{MidiDescriptor{0, 0x90, 36, 5, 90}, "Pads",
                                  CycleTriggerDefinition::CycleDirection::forward, std::nullopt};
}
NodeKind midiSequence() { return SequenceTriggerDefinition(MidiDescriptor{0, 0x90, 40, 3, 80}, "Run", 4, 0.75); }
NodeKind keyTrigger() { return TriggerDefinition{KeyCombo{38, 0}, "Key J", std::nullopt}; }
NodeKind mouseTrigger() { return TriggerDefinition{MouseTrigger{1, 0, 0.5}, "Hold", std::nullopt}; }
NodeKind mouseSequence() { return SequenceTriggerDefinition(MouseTrigger{1, 0, 0.5}, "Holds", 2, 0.5); }
MagicMouseGesture gesture(std::optional<double> min, std::optional<double> max)
{
    MagicMouseGesture swipe;
    swipe.magnitudeMin = min;
    swipe.magnitudeMax = max;
    return swipe;
}
NodeKind gestureTrigger() { return TriggerDefinition{gesture(0.5, 2.0), "Swipe", std::nullopt}; }
NodeKind gestureCycle()
{
    return CycleTriggerDefinition{gesture(0.25, std::nullopt), "Swipes",
                                  CycleTriggerDefinition::CycleDirection::forward, std::nullopt};
}
NodeKind gestureSequence() { return SequenceTriggerDefinition(gesture(std::nullopt, 3.0), "Sweep", 2, 0.5); }
NodeKind action(O output) { return ActionDefinition{std::move(output), "Act", {}}; }
NodeKind keyAction() { return action(O::Key{KeyCombo{12, 0}}); }
NodeKind typeTextAction() { return action(O::TypeText{"Hello", 20}); }
NodeKind folderAction() { return action(O::OpenFinderPath{"~/Music"}); }
NodeKind clickAction() { return action(O::MouseClickAtPosition{120.25, 80.5, O::MouseButton::left, 0}); }
NodeKind moveAction() { return action(O::MouseMoveToPosition{300, 200.75}); }
NodeKind ccAction() { return action(O::MidiCC{1, 74, std::nullopt}); }
NodeKind noteOnAction() { return action(O::MidiNoteOn{10, 36, std::nullopt}); }
NodeKind noteOffAction() { return action(O::MidiNoteOff{2, 48, 64}); }
NodeKind scrollAction() { return action(O::MidiScrollWheelToCC{2, 11, 0}); }
NodeKind rotateAction() { return action(O::RotateGestureToCC{3, 12, false}); }
NodeKind delayNode() { return DelayDefinition(1.5, "Wait"); }
NodeKind labelNode() { return LabelDefinition("Intro", 18, "Caption"); }

// How a row finds the widget that takes its keys.
using Finder = std::function<QWidget*(QWidget* inspector)>;

// The shown widget that assistive tools know by `name` (a byte box's menu).
Finder named(const char* name)
{
    return [name](QWidget* inspector) -> QWidget* {
        for (QWidget* widget : inspector->findChildren<QWidget*>())
            if (widget->isVisible() && widget->accessibleName() == QLatin1String(name)) return widget;
        return nullptr;
    };
}
// A field of the shown editor of type E that has no name of its own (the
// members of a sequence), or whose name another field shares.
template <class E>
Finder fieldOf(std::function<QWidget*(E&)> field)
{
    return [field](QWidget* inspector) -> QWidget* {
        for (E* editor : inspector->findChildren<E*>())
            if (editor->isVisible()) return field(*editor);
        return nullptr;
    };
}

// One field of the inspector: where it is, what the node's file stores it
// as, what is typed over its whole text, and what is then stored when the
// field is left by Return, Tab or a click, as JSON text: none when the
// typed text stands for no value (nothing may be stored then), "absent"
// when the value is removed.
struct FieldRow {
    const char* title;
    std::function<NodeKind()> node;
    Finder find;
    std::vector<const char*> paths;  // the keys the value is stored under
    const char* typed;
    std::optional<const char*> kept;
    const char* shownWhenLeft;                     // what the field then shows
    std::optional<const char*> keptByReturn = {};  // a text of lines, where Return types a line break
};

constexpr const char* absent = "absent";

const std::vector<FieldRow>& fieldRows()
{
    using M = MidiTriggerEditor;
    using G = GestureTriggerEditor;
    const auto midi = [](const char* kind, const char* key) {
        return std::string("/") + kind + "/trigger/midi/" + key;
    };
    static const std::vector<std::string> paths{
        midi("trigger", "status"),        midi("trigger", "data1"),          midi("trigger", "valueMin"),
        midi("trigger", "velocityMin"),   midi("trigger", "valueMax"),       midi("trigger", "velocityMax"),
        midi("cycleTrigger", "status"),   midi("cycleTrigger", "data1"),     midi("cycleTrigger", "valueMin"),
        midi("cycleTrigger", "velocityMin"), midi("cycleTrigger", "valueMax"), midi("cycleTrigger", "velocityMax"),
        midi("sequenceTrigger", "data1"), midi("sequenceTrigger", "valueMin"), midi("sequenceTrigger", "velocityMin"),
    };
    const auto p = [](std::size_t i) { return paths[i].c_str(); };
    static const std::vector<FieldRow> rows{
        // The Basic card.
        {"name", midiTrigger, named("Node name field"), {"/trigger/name"}, "abc", "\"abc\"", "abc"},
        {"name of a delay", delayNode, named("Node name field"), {"/delay/name"}, "  Pause ", "\"Pause\"", "Pause"},
        {"name left blank", labelNode, named("Node name field"), {"/label/name"}, "   ", std::nullopt, "Caption"},

        // A MIDI trigger's byte boxes take an offered byte when left.
        {"status", midiTrigger, named("MIDI status"), {p(0)}, "0x90", "144", "0x90"},
        {"status, not a byte", midiTrigger, named("MIDI status"), {p(0)}, "0x900x90dtacs", std::nullopt, "0xB0"},
        {"data 1", midiTrigger, named("MIDI data 1"), {p(1)}, "77", "77", "77"},
        {"data 1 in hex", midiTrigger, named("MIDI data 1"), {p(1)}, "0x40", "64", "64"},
        {"data 1 not offered", midiTrigger, named("MIDI data 1"), {p(1)}, "200", std::nullopt, "99"},
        {"value min", midiTrigger, named("Minimum value"), {p(2), p(3)}, "12", "12", "12"},
        {"value max", midiTrigger, named("Maximum value"), {p(4), p(5)}, "120", "120", "120"},

        // A cycle's MIDI input: bytes in boxes, the range in number fields
        // whose emptied text removes a bound.
        {"cycle status", midiCycle, named("MIDI status"), {p(6)}, "0xB0", "176", "0xB0"},
        {"cycle data 1", midiCycle, named("MIDI data 1"), {p(7)}, "5", "5", "5"},
        {"cycle value min", midiCycle, named("Minimum value"), {p(8), p(9)}, "12", "12", "12"},
        {"cycle value min, not a number", midiCycle, named("Minimum value"), {p(8), p(9)}, "12zz", std::nullopt, "5"},
        {"cycle value max emptied", midiCycle, named("Maximum value"), {p(10), p(11)}, "", absent, ""},
        {"cycle value max beyond a byte", midiCycle, named("Maximum value"), {p(10), p(11)}, "300", std::nullopt,
         "90"},

        // A sequence: its MIDI input (unnamed fields) and its repeats.
        {"sequence data 1", midiSequence, fieldOf<M>([](M& e) { return e.data1Field()->comboBox(); }), {p(12)},
         "41", "41", "41"},
        {"sequence value min", midiSequence, fieldOf<M>([](M& e) { return e.minimumField(); }), {p(13), p(14)}, "7",
         "7", "7"},
        {"iterations", midiSequence, named("Iterations"), {"/sequenceTrigger/iterations"}, "12", "12", "12"},
        {"iterations, not a number", midiSequence, named("Iterations"), {"/sequenceTrigger/iterations"}, "1x",
         std::nullopt, "4"},
        {"repeat delay", midiSequence, named("Delay between iterations"), {"/sequenceTrigger/repeatDelay"}, "2.5",
         "2.5", "2.50"},

        // Keyboard, mouse and gesture inputs.
        {"key code", keyTrigger, named("Key code"), {"/trigger/trigger/keyboard/keyCode"}, "40", "40", "40"},
        {"key code emptied", keyTrigger, named("Key code"), {"/trigger/trigger/keyboard/keyCode"}, "", std::nullopt,
         "38"},
        {"hold time", mouseTrigger, named("Hold time"), {"/trigger/trigger/mouse/holdSeconds"}, "1.25", "1.25", "1.25"},
        {"sequence hold time", mouseSequence, fieldOf<MouseTriggerEditor>([](MouseTriggerEditor& e) { return e.holdField(); }),
         {"/sequenceTrigger/trigger/mouse/holdSeconds"}, "1", "1", "1.00"},
        {"gesture min", gestureTrigger, named("Minimum magnitude"), {"/trigger/trigger/gesture/magnitudeMin"}, "0.75",
         "0.75", "0.75"},
        {"gesture max emptied", gestureTrigger, named("Maximum magnitude"), {"/trigger/trigger/gesture/magnitudeMax"},
         "", absent, ""},
        {"cycle gesture max", gestureCycle, named("Maximum magnitude"), {"/cycleTrigger/trigger/gesture/magnitudeMax"},
         "4", "4", "4.00"},
        {"sequence gesture min", gestureSequence, fieldOf<G>([](G& e) { return e.minimumField(); }),
         {"/sequenceTrigger/trigger/gesture/magnitudeMin"}, "1.5", "1.5", "1.50"},

        // The actions.
        {"key action code", keyAction, named("Key code"), {"/action/output/key/keyCode"}, "49", "49", "49"},
        {"text to type", typeTextAction, named("Text to type"), {"/action/output/text"}, "Hi", "\"Hi\"", "Hi",
         "\"Hi\\n\""},
        {"typing pace", typeTextAction, named("Pace in milliseconds"), {"/action/output/intervalMilliseconds"}, "35",
         "35", "35"},
        {"folder", folderAction, named("Folder"), {"/action/output/finderPath"}, "/media/usb", "\"/media/usb\"",
         "/media/usb"},
        {"click x", clickAction, named("X position"), {"/action/output/mouseX"}, "64.5", "64.5", "64.50"},
        {"click y", clickAction,
         fieldOf<ClickAtPositionActionEditor>([](ClickAtPositionActionEditor& e) { return e.yField(); }),
         {"/action/output/mouseY"}, "-12", "-12", "-12.00"},
        {"move x", moveAction, named("X position"), {"/action/output/mouseX"}, "1e3", "1000", "1000.00"},
        {"move y", moveAction, fieldOf<MoveMouseActionEditor>([](MoveMouseActionEditor& e) { return e.yField(); }),
         {"/action/output/mouseY"}, "5", "5", "5.00"},
        {"CC channel", ccAction, named("MIDI channel"), {"/action/output/midiChannel"}, "3", "3", "3"},
        {"CC channel beyond a byte", ccAction, named("MIDI channel"), {"/action/output/midiChannel"}, "256",
         std::nullopt, "1"},
        {"CC number", ccAction, named("Controller number"), {"/action/output/midiCCNumber"}, "7", "7", "7"},
        {"note on channel", noteOnAction, named("MIDI channel"), {"/action/output/midiChannel"}, "0x9", std::nullopt,
         "10"},
        {"note on note", noteOnAction, named("Note number"), {"/action/output/midiNote"}, "60", "60", "60"},
        {"note on velocity", noteOnAction, named("Velocity"), {"/action/output/midiVelocity"}, "90", "90", "90"},
        {"note on velocity, not a number", noteOnAction, named("Velocity"), {"/action/output/midiVelocity"}, "9-",
         std::nullopt, "100"},
        {"note off velocity", noteOffAction, named("Velocity"), {"/action/output/midiVelocity"}, "0", "0", "0"},
        {"scroll channel", scrollAction, named("MIDI channel"), {"/action/output/midiChannel"}, "4", "4", "4"},
        {"scroll CC", scrollAction, named("Controller number"), {"/action/output/midiCCNumber"}, "c", std::nullopt,
         "11"},
        {"rotate channel", rotateAction, named("MIDI channel"), {"/action/output/midiChannel"}, "25", "25", "25"},
        {"rotate CC", rotateAction, named("Controller number"), {"/action/output/midiCCNumber"}, "13", "13", "13"},

        // Delay and label nodes.
        {"delay", delayNode, named("Delay in seconds"), {"/delay/delaySeconds"}, "0.25", "0.25", "0.250"},
        {"label text", labelNode, named("Label text"), {"/label/text"}, "Outro", "\"Outro\"", "Outro"},
        {"label text emptied", labelNode, named("Label text"), {"/label/text"}, "", "\"\"", ""},
        {"font size", labelNode, named("Font size"), {"/label/fontSize"}, "24", "24", "24.0"},
    };
    return rows;
}

// The inspector beside the canvas of its window, as a graph editor window
// has them: the canvas's Escape, clicks and selection act on the inspector.
class InspectorFieldEndingTest : public ActionEditorTest {
protected:
    void SetUp() override
    {
        ActionEditorTest::SetUp();
        scene = new CanvasScene(engine, canvas);
        new CanvasEditor(*scene);
        static_cast<QBoxLayout*>(window.layout())->insertWidget(0, scene, 1);
        window.resize(1000, 900);
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
        settle();
    }

    NodeID addAt(NodeKind kind, Point at)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), at);
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    // The middle of the node's card on the canvas (clear of its ports), or
    // a point over no card.
    QPoint over(std::optional<NodeID> id)
    {
        QRect card;
        for (int y = 10; y < scene->height(); y += 10)
            for (int x = 10; x < scene->width(); x += 10) {
                if (scene->cardAt(QPointF(x, y)) != id) continue;
                if (!id) return {x, y};
                card |= QRect(x, y, 1, 1);
            }
        EXPECT_FALSE(card.isNull()) << "no such point on the canvas";
        return card.center();
    }
    // Types `text` over the field's whole text, key by key.
    static void typeOver(QWidget* field, const QString& text)
    {
        field->setFocus(Qt::MouseFocusReason);
        if (auto* lines = qobject_cast<QPlainTextEdit*>(field))
            lines->selectAll();
        else
            lineOf(field)->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), text);
    }
    void end(Ending ending, const NodeID& other)
    {
        switch (ending) {
        case Ending::returnKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); break;
        case Ending::tabKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); break;
        case Ending::clickOnEmptyCanvas: QTest::mouseClick(scene, Qt::LeftButton, {}, over(std::nullopt)); break;
        case Ending::clickOnOtherNode: QTest::mouseClick(scene, Qt::LeftButton, {}, over(other)); break;
        case Ending::escapeKey: QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); break;
        }
        settle();
    }
    // What every text field of the inspector shows, but `except`.
    std::map<QWidget*, QString> otherTexts(QWidget* except)
    {
        std::map<QWidget*, QString> texts;
        for (QWidget* widget : inspector->findChildren<QWidget*>()) {
            if (widget == except || !widget->isVisible()) continue;
            const bool field = qobject_cast<QPlainTextEdit*>(widget)
                               || (qobject_cast<QLineEdit*>(widget) && !qobject_cast<QComboBox*>(widget->parentWidget()))
                               || (qobject_cast<QComboBox*>(widget) && static_cast<QComboBox*>(widget)->isEditable());
            if (field && widget != lineOf(except)) texts[widget] = fieldText(widget);
        }
        return texts;
    }

    CanvasScene* scene = nullptr;
};

TEST_F(InspectorFieldEndingTest, EveryFieldKeepsWhatWasTypedOrWhatWasStoredAndChangesNothingElse)
{
    for (const FieldRow& row : fieldRows()) {
        for (const Ending ending : allEndings) {
            SCOPED_TRACE(std::string(row.title) + ": \"" + row.typed + "\", then " + endingName(ending));
            engine.setGraph(Graph{});
            const NodeID edited = addAt(row.node(), {250, 200});
            const NodeID other = addAt(row.node(), {250, 560});
            select(edited);
            QWidget* field = row.find(inspector);
            ASSERT_NE(field, nullptr);
            const StoredValues before = storedValues(node(edited).kind);
            const StoredValues otherBefore = storedValues(node(other).kind);
            const QString shownBefore = fieldText(field);
            const std::map<QWidget*, QString> othersShown = otherTexts(field);

            typeOver(field, QString::fromUtf8(row.typed));
            end(ending, other);

            StoredValues expected = before;
            const std::optional<const char*> kept = ending == Ending::returnKey && row.keptByReturn ? row.keptByReturn
                                                                                                    : row.kept;
            if (ending != Ending::escapeKey && kept)
                for (const char* path : row.paths) {
                    if (std::string(*kept) == absent)
                        expected.erase(path);
                    else
                        expected[path] = *kept;
                }
            EXPECT_EQ(storedValues(node(edited).kind), expected);
            EXPECT_EQ(storedValues(node(other).kind), otherBefore) << "the other node stays";
            EXPECT_EQ(engine.graph().nodes.size(), 2u);

            const bool clicked = ending == Ending::clickOnEmptyCanvas || ending == Ending::clickOnOtherNode;
            const std::optional<NodeID> selected = ending == Ending::clickOnOtherNode    ? std::optional(other)
                                                   : ending == Ending::clickOnEmptyCanvas ? std::nullopt
                                                                                          : std::optional(edited);
            EXPECT_EQ(canvas.selectedNodeID(), selected);
            if (clicked) continue;
            if (field != row.find(inspector)) {
                ADD_FAILURE() << "the editor went away";
                continue;
            }
            if (ending == Ending::escapeKey) {
                EXPECT_EQ(fieldText(field), shownBefore);
            }
            if (ending == Ending::tabKey) {
                EXPECT_EQ(fieldText(field), QString::fromUtf8(row.shownWhenLeft));
            }
            for (const auto& [widget, text] : othersShown)
                EXPECT_EQ(fieldText(widget), text) << "other field: " << widget->accessibleName().toStdString();

            if (ending == Ending::escapeKey) {
                // The edit was taken back: the next Escape is the canvas's.
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                settle();
                EXPECT_EQ(canvas.selectedNodeID(), std::nullopt);
                EXPECT_EQ(storedValues(node(edited).kind), before);
            }
        }
    }
}

TEST_F(InspectorFieldEndingTest, TheNameFieldShowsANameChangedElsewhereUnlessItIsBeingEdited)
{
    const NodeID id = add(ccAction());
    select(id);
    QLineEdit* name = inspector->basicSection()->nameField();
    const auto renameElsewhere = [this, &id](const char* to) {
        Graph graph = engine.graph();
        for (GraphNode& n : graph.nodes)
            if (n.id == id) n.kind.setName(to);
        engine.setGraph(std::move(graph));
        settle();
    };
    renameElsewhere("Resonance");
    EXPECT_EQ(name->text(), QStringLiteral("Resonance"));

    name->setFocus(Qt::MouseFocusReason);
    name->selectAll();
    QTest::keyClicks(name, "Draft");
    renameElsewhere("Drive");
    EXPECT_EQ(name->text(), QStringLiteral("Draft")) << "typing is never undone";
    QTest::keyClick(name, Qt::Key_Tab);
    EXPECT_EQ(node(id).kind.name(), "Draft") << "leaving the field keeps what was typed";
    EXPECT_EQ(name->text(), QStringLiteral("Draft"));
}

// A name typed and not yet confirmed is stored as the window holding the
// Basic card closes (as leaving the field would), never by a card that is
// going away itself.
TEST_F(ActionEditorTest, ANameTypedIsStoredAsItsWindowClosesAndNeverByACardGoingAway)
{
    InspectorEditing editing(engine, canvas, defaults);
    for (const auto& [going, name] : allGoings) {
        SCOPED_TRACE(name);
        const NodeID id = add(labelNode());
        canvas.setSelectedNodeID(id);
        FieldHolderGoing holder(going);
        auto* card = new BasicSection(editing, holder.parent());
        card->showNode(node(id));
        holder.show(card);
        typeInto(card->nameField(), QStringLiteral("Typed"));
        ASSERT_EQ(node(id).kind.name(), "Caption");

        holder.go(card);
        EXPECT_EQ(node(id).kind.name(), holder.holderSeesTheWindowClose() ? "Typed" : "Caption");
    }
}

TEST_F(InspectorFieldEndingTest, AByteTypedAndTakenBackByEscapeIsNeverStoredWhenEscapeThenClearsTheSelection)
{
    // The case as it was met: Data1 stored as 99, 77 typed, then Escape, and
    // Escape again. The first takes the typed byte back; the second clears
    // the selection, which hides the field, and nothing is stored on the way.
    const NodeID id = add(midiTrigger());
    select(id);
    QWidget* box = named("MIDI data 1")(inspector);
    ASSERT_NE(box, nullptr);
    typeOver(box, QStringLiteral("77"));
    renderToPng(window, QStringLiteral("inspector-byte-typed"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    renderToPng(window, QStringLiteral("inspector-byte-taken-back"));
    EXPECT_EQ(node(id).kind.get<TriggerDefinition>()->trigger.midi()->data1, 99);
    EXPECT_EQ(fieldText(box), QStringLiteral("99"));
    EXPECT_EQ(canvas.selectedNodeID(), id) << "the first Escape is the field's";
    EXPECT_TRUE(box->hasFocus());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(canvas.selectedNodeID(), std::nullopt);
    EXPECT_EQ(node(id).kind.get<TriggerDefinition>()->trigger.midi()->data1, 99);
}

}  // namespace
}  // namespace vantrel::test
