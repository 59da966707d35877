#include "UI/Inspector/ActionEditorFixture.h"

#include "Core/Json/JsonWriter.h"
#include "Support/TypingIntoFields.h"

#include <QComboBox>

#include <gtest/gtest.h>

#include <functional>

namespace vantrel::test {
namespace {

using O = OutputType;

// How a user ends typing into a field of the inspector.
enum class Ending { returnKey, tabKey, escapeKey };

const char* endingName(Ending ending)
{
    switch (ending) {
    case Ending::returnKey: return "Return";
    case Ending::tabKey: return "Tab";
    case Ending::escapeKey: return "Escape";
    }
    return "";
}

// The nodes whose fields take typed bytes or a name, before anything is typed.
NodeKind midiTrigger() { return TriggerDefinition{MidiDescriptor{0, 0xB0, 21, 10, 100}, "Knob", std::nullopt}; }
NodeKind midiCycle()
{
    return CycleTriggerDefinition{MidiDescriptor{0, 0x90, 36, 5, 90}, "Pads",
                                  CycleTriggerDefinition::CycleDirection::forward, std::nullopt};
}
NodeKind ccAction() { return ActionDefinition{O::MidiCC{1, 74, std::nullopt}, "Filter", {}}; }
NodeKind noteAction() { return ActionDefinition{O::MidiNoteOn{10, 36, 100}, "Kick", {}}; }
NodeKind scrollAction() { return ActionDefinition{O::MidiScrollWheelToCC{2, 11, 0}, "Scroll", {}}; }
NodeKind rotateAction() { return ActionDefinition{O::RotateGestureToCC{3, 12, false}, "Rotate", {}}; }

// The node with its MIDI input changed.
void changeMidi(NodeKind& kind, const std::function<void(MidiDescriptor&)>& change)
{
    TriggerDescriptor* trigger = nullptr;
    if (auto* plain = kind.get<TriggerDefinition>()) trigger = &plain->trigger;
    if (auto* cycle = kind.get<CycleTriggerDefinition>()) trigger = &cycle->trigger;
    MidiDescriptor midi = *trigger->midi();
    change(midi);
    *trigger = midi;
}
template <class P>
P& outputOf(NodeKind& kind)
{
    return *kind.get<ActionDefinition>()->output.get<P>();
}

// A node's kind as its file has it, to compare whole.
std::string fileText(const NodeKind& kind) { return json::writeDocument(kind); }

// The fields of the inspector that take typed text, by what assistive
// tools call them, with the line edit that holds the text.
QLineEdit* fieldNamed(QWidget* root, const QString& name)
{
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (!widget->isVisible() || widget->accessibleName() != name) continue;
        if (QLineEdit* line = lineOf(widget)) return line;
    }
    return nullptr;
}
// Every text the fields under `root` show.
std::map<QWidget*, QString> textsUnder(QWidget* root)
{
    std::map<QWidget*, QString> texts;
    for (QLineEdit* line : root->findChildren<QLineEdit*>())
        if (line->isVisible()) texts[line] = line->text();
    return texts;
}

struct FieldCase {
    const char* title;
    std::function<NodeKind()> node;
    const char* field;   // accessible name
    const char* typed;   // over the whole text
    Ending ending;
    std::function<void(NodeKind&)> stored;  // what is then stored: the node with this change
    const char* shown;   // what the field then shows
};

const auto unchanged = [](NodeKind&) {};

const std::vector<FieldCase>& fieldCases()
{
    static const std::vector<FieldCase> cases{
        // The MIDI trigger's boxes take an offered byte on Return or on
        // leaving; anything else gives way to the stored byte once left.
        {"status", midiTrigger, "MIDI status", "0x90", Ending::tabKey,
         [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.status = 0x90; }); }, "0x90"},
        {"status", midiTrigger, "MIDI status", "0x900x90dtacs", Ending::tabKey, unchanged, "0xB0"},
        {"status", midiTrigger, "MIDI status", "0x900x90dtacs", Ending::escapeKey, unchanged, "0xB0"},
        {"status", midiTrigger, "MIDI status", "0x90", Ending::escapeKey, unchanged, "0xB0"},
        {"status", midiTrigger, "MIDI status", "144", Ending::returnKey,
         [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.status = 0x90; }); }, "0x90"},
        {"data 1", midiTrigger, "MIDI data 1", "0x40", Ending::tabKey, [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.data1 = 64; }); }, "64"},
        {"data 1", midiTrigger, "MIDI data 1", "200", Ending::tabKey, unchanged, "21"},
        {"data 1", midiTrigger, "MIDI data 1", "7", Ending::escapeKey, unchanged, "21"},
        {"value min", midiTrigger, "Minimum value", "x12", Ending::tabKey, unchanged, "10"},
        {"value max", midiTrigger, "Maximum value", "120", Ending::tabKey,
         [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.valueMax = 120; }); }, "120"},
        // The number fields store what reads as a number while it is typed;
        // leaving or Escape shows what was stored.
        {"cycle value min", midiCycle, "Minimum value", "12zz", Ending::tabKey,
         [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.valueMin = 12; }); }, "12"},
        {"cycle value max", midiCycle, "Maximum value", "300", Ending::escapeKey,
         [](NodeKind& k) { changeMidi(k, [](MidiDescriptor& m) { m.valueMax = 30; }); }, "30"},
        {"CC channel", ccAction, "MIDI channel", "3", Ending::tabKey,
         [](NodeKind& k) { outputOf<O::MidiCC>(k).channel = 3; }, "3"},
        {"CC channel", ccAction, "MIDI channel", "dtacs", Ending::tabKey, unchanged, "1"},
        {"CC number", ccAction, "Controller number", "7x", Ending::escapeKey,
         [](NodeKind& k) { outputOf<O::MidiCC>(k).ccNumber = 7; }, "7"},
        {"note channel", noteAction, "MIDI channel", "0x9", Ending::tabKey,
         [](NodeKind& k) { outputOf<O::MidiNoteOn>(k).channel = 0; }, "0"},
        {"note", noteAction, "Note number", "60", Ending::returnKey,
         [](NodeKind& k) { outputOf<O::MidiNoteOn>(k).note = 60; }, "60"},
        {"velocity", noteAction, "Velocity", "-5", Ending::tabKey, unchanged, "100"},
        {"scroll channel", scrollAction, "MIDI channel", "4", Ending::tabKey,
         [](NodeKind& k) { outputOf<O::MidiScrollWheelToCC>(k).channel = 4; }, "4"},
        {"scroll CC", scrollAction, "Controller number", "c", Ending::escapeKey, unchanged, "11"},
        {"rotate channel", rotateAction, "MIDI channel", "256", Ending::tabKey,
         [](NodeKind& k) { outputOf<O::RotateGestureToCC>(k).channel = 25; }, "25"},
        {"rotate CC", rotateAction, "Controller number", "13", Ending::tabKey,
         [](NodeKind& k) { outputOf<O::RotateGestureToCC>(k).ccNumber = 13; }, "13"},
        // The name is written by Return and by leaving the field.
        {"name", ccAction, "Node name field", "  Cutoff ", Ending::returnKey,
         [](NodeKind& k) { k.setName("Cutoff"); }, "Cutoff"},
        {"name", ccAction, "Node name field", "Cutoff", Ending::tabKey, [](NodeKind& k) { k.setName("Cutoff"); },
         "Cutoff"},
        {"name", ccAction, "Node name field", " ", Ending::tabKey, unchanged, "Filter"},
        {"name", ccAction, "Node name field", "Cutoff", Ending::escapeKey, unchanged, "Filter"},
        {"name", midiTrigger, "Node name field", "   ", Ending::returnKey, unchanged, "Knob"},
    };
    return cases;
}

using InspectorFieldEndingTest = ActionEditorTest;

TEST_F(InspectorFieldEndingTest, AFieldLeftShowsWhatIsStoredAndTypingChangesThatFieldOnly)
{
    for (const FieldCase& c : fieldCases()) {
        SCOPED_TRACE(std::string(c.title) + ": \"" + c.typed + "\" + " + endingName(c.ending));
        const NodeID id = add(c.node());
        select(id);
        QLineEdit* line = fieldNamed(inspector, QString::fromLatin1(c.field));
        ASSERT_NE(line, nullptr);
        std::map<QWidget*, QString> others = textsUnder(inspector);
        others.erase(line);

        // Keys go where the desktop sends them: to the focus widget (a
        // byte box holds the focus for its line edit).
        QWidget* holder = line->focusProxy() ? line->focusProxy() : line;
        holder->setFocus(Qt::MouseFocusReason);
        line->selectAll();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.typed));
        const Qt::Key key = c.ending == Ending::returnKey ? Qt::Key_Return
                            : c.ending == Ending::tabKey  ? Qt::Key_Tab
                                                          : Qt::Key_Escape;
        QTest::keyClick(QApplication::focusWidget(), key);
        settle();

        NodeKind expected = c.node();
        c.stored(expected);
        EXPECT_EQ(fileText(node(id).kind), fileText(expected));
        ASSERT_EQ(line, fieldNamed(inspector, QString::fromLatin1(c.field))) << "the editor stays";
        if (c.ending == Ending::returnKey) holder->clearFocus();  // and then leaves the field
        EXPECT_EQ(line->text(), QString::fromLatin1(c.shown));
        for (const auto& [other, text] : others)
            EXPECT_EQ(qobject_cast<QLineEdit*>(other)->text(), text) << other->accessibleName().toStdString();
        EXPECT_EQ(fileText(node(id).kind), fileText(expected)) << "leaving after Return writes nothing more";
    }
}

TEST_F(InspectorFieldEndingTest, TheNameFieldShowsANameChangedElsewhereUnlessItIsBeingEdited)
{
    const NodeID id = add(ccAction());
    select(id);
    QLineEdit* name = fieldNamed(inspector, QStringLiteral("Node name field"));
    ASSERT_NE(name, nullptr);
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

}  // namespace
}  // namespace vantrel::test
