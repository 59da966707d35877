#pragma once

#include "UI/Inspector/ActionOutputEditor.h"
#include "UI/Inspector/EditableNumberTextField.h"

#include <cstdint>

class QVBoxLayout;

namespace vantrel {

class MidiDestinationPicker;
class MidiSender;

// What the editors of the MIDI actions share: byte fields bound to payload
// members, and the destination picker under the fields, which writes only
// the node's destination list.
class MidiActionEditor : public ActionOutputEditor {
    Q_OBJECT

public:
    MidiDestinationPicker* destinationPicker() const { return destinations_; }

    // Stores the node's destination list: empty (all destinations) or one id;
    // everything else of the node stays as the graph has it.
    static void writeDestinations(InspectorEditing& editing, const NodeID& id, std::optional<std::uint32_t> chosen);

protected:
    // The picker lists the destinations of `sender`.
    MidiActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender, QWidget* parent);

    // An edit of `field` writes the byte to `member` of payload P.
    template <class P>
    void bindByte(EditableNumberTextField* field, std::uint8_t P::*member)
    {
        connect(field, &EditableNumberTextField::valueEdited, this, [this, member](double value) {
            this->edit<P>([member, value](P& payload) { payload.*member = static_cast<std::uint8_t>(value); });
        });
    }
    // Adds the destination picker at the foot of `column`.
    void addDestinationPicker(QVBoxLayout* column);

    void show(const ActionDefinition& definition) final;
    // Shows the payload's fields.
    virtual void showFields(const OutputType& output) = 0;

private:
    MidiDestinationPicker* destinations_;
};

}  // namespace vantrel
