#include "UI/Inspector/MidiActionEditor.h"

#include "UI/Inspector/InspectorEditing.h"
#include "UI/Inspector/MidiDestinationPicker.h"

#include <QVBoxLayout>

namespace vantrel {

MidiActionEditor::MidiActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                                   QWidget* parent)
    : ActionOutputEditor(node, editing, parent), destinations_(new MidiDestinationPicker(sender))
{
    connect(destinations_, &MidiDestinationPicker::destinationChosen, this,
            [this](std::optional<std::uint32_t> chosen) { writeDestinations(this->editing(), nodeID(), chosen); });
}

void MidiActionEditor::writeDestinations(InspectorEditing& editing, const NodeID& id,
                                         std::optional<std::uint32_t> chosen)
{
    editing.update<ActionDefinition>(id, [chosen](ActionDefinition definition) {
        definition.midiDestinations = MidiDestinationPicker::storedList(chosen);
        return definition;
    });
}

void MidiActionEditor::addDestinationPicker(QVBoxLayout* column)
{
    column->addSpacing(4);
    column->addWidget(destinations_);
}

void MidiActionEditor::show(const ActionDefinition& definition)
{
    showFields(definition.output);
    destinations_->showDestinations(definition.midiDestinations);
}

}  // namespace vantrel
