#include "UI/Inspector/ScrollToCCActionEditor.h"

#include "UI/Inspector/EditorParts.h"
#include "UI/Inspector/ModifierSection.h"

#include <QVBoxLayout>

namespace vantrel {

namespace Parts = EditorParts;
using Scroll = OutputType::MidiScrollWheelToCC;

ScrollToCCActionEditor::ScrollToCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                                               QWidget* parent)
    : MidiActionEditor(node, editing, sender, parent),
      channel_(Parts::byteField(QStringLiteral("MIDI channel"))),
      controller_(Parts::byteField(QStringLiteral("Controller number"))),
      modifiers_(new ModifierSection)
{
    QVBoxLayout* column = Parts::column(this, 6);
    column->addLayout(Parts::fieldRow({{QStringLiteral("Ch"), channel_}, {QStringLiteral("CC"), controller_}}));
    column->addWidget(modifiers_);
    addDestinationPicker(column);
    bindByte(channel_, &Scroll::channel);
    bindByte(controller_, &Scroll::ccNumber);
    connect(modifiers_, &ModifierSection::modifiersEdited, this, [this](std::uint64_t modifiers) {
        edit<Scroll>([modifiers](Scroll& scroll) { scroll.modifiers = modifiers; });
    });
    show(definition());
}

void ScrollToCCActionEditor::showFields(const OutputType& output)
{
    const Scroll& scroll = *output.get<Scroll>();
    channel_->setValue(scroll.channel);
    controller_->setValue(scroll.ccNumber);
    modifiers_->setModifiers(scroll.modifiers);
}

}  // namespace vantrel
