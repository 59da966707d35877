#include "UI/Inspector/RotateToCCActionEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/ThemedCheckBox.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using Rotate = OutputType::RotateGestureToCC;

RotateToCCActionEditor::RotateToCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                                               QWidget* parent)
    : MidiActionEditor(node, editing, sender, parent),
      channel_(Parts::byteField(QStringLiteral("MIDI channel"))),
      controller_(Parts::byteField(QStringLiteral("Controller number"))),
      invert_(new ThemedCheckBox(QStringLiteral("Invert Rotation")))
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow({{QStringLiteral("Ch"), channel_}, {QStringLiteral("CC"), controller_}}));
    column->addWidget(invert_);
    column->addSpacing(4);
    column->addWidget(Parts::note(QStringLiteral("Modifiers come from connected trigger")));
    addDestinationPicker(column);
    bindByte(channel_, &Rotate::channel);
    bindByte(controller_, &Rotate::ccNumber);
    connect(invert_, &ThemedCheckBox::toggledByUser, this,
            [this](bool inverted) { edit<Rotate>([inverted](Rotate& rotate) { rotate.inverted = inverted; }); });
    show(definition());
}

void RotateToCCActionEditor::showFields(const OutputType& output)
{
    const Rotate& rotate = *output.get<Rotate>();
    channel_->setValue(rotate.channel);
    controller_->setValue(rotate.ccNumber);
    invert_->showChecked(rotate.inverted);
}

}  // namespace vantrel
