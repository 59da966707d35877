#include "UI/Inspector/MidiCCActionEditor.h"

#include "UI/Inspector/EditorParts.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using CC = OutputType::MidiCC;

MidiCCActionEditor::MidiCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                                       QWidget* parent)
    : MidiActionEditor(node, editing, sender, parent),
      channel_(Parts::byteField(QStringLiteral("MIDI channel"))),
      controller_(Parts::byteField(QStringLiteral("Controller number")))
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow({{QStringLiteral("Ch"), channel_}, {QStringLiteral("CC"), controller_}}));
    addDestinationPicker(column);
    bindByte(channel_, &CC::channel);
    bindByte(controller_, &CC::ccNumber);
    show(definition());
}

void MidiCCActionEditor::showFields(const OutputType& output)
{
    const CC& cc = *output.get<CC>();
    channel_->setValue(cc.channel);
    controller_->setValue(cc.ccNumber);
}

}  // namespace vantrel
