#include "UI/Inspector/MidiNoteActionEditor.h"

#include "UI/Inspector/EditorParts.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using NoteOn = OutputType::MidiNoteOn;
using NoteOff = OutputType::MidiNoteOff;

template <class Note>
void MidiNoteActionEditor::bindFields()
{
    bindByte(channel_, &Note::channel);
    bindByte(note_, &Note::note);
    connect(velocity_, &EditableNumberTextField::valueEdited, this, [this](double velocity) {
        edit<Note>([velocity](Note& note) { note.velocity = static_cast<std::uint8_t>(velocity); });
    });
}

MidiNoteActionEditor::MidiNoteActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                                           QWidget* parent)
    : MidiActionEditor(node, editing, sender, parent),
      channel_(Parts::byteField(QStringLiteral("MIDI channel"))),
      note_(Parts::byteField(QStringLiteral("Note number"))),
      velocity_(Parts::byteField(QStringLiteral("Velocity")))
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow(
        {{QStringLiteral("Ch"), channel_}, {QStringLiteral("Note"), note_}, {QStringLiteral("Vel"), velocity_}}));
    addDestinationPicker(column);
    if (definition().output.get<NoteOn>())
        bindFields<NoteOn>();
    else
        bindFields<NoteOff>();
    show(definition());
}

void MidiNoteActionEditor::showFields(const OutputType& output)
{
    if (const NoteOn* on = output.get<NoteOn>()) {
        channel_->setValue(on->channel);
        note_->setValue(on->note);
        velocity_->setValue(on->velocity.value_or(noteOnVelocityShown));
    } else if (const NoteOff* off = output.get<NoteOff>()) {
        channel_->setValue(off->channel);
        note_->setValue(off->note);
        velocity_->setValue(off->velocity.value_or(noteOffVelocityShown));
    }
}

}  // namespace vantrel
