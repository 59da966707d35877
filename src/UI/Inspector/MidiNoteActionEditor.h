#pragma once

#include "UI/Inspector/MidiActionEditor.h"

namespace vantrel {

// A note on or a note off: channel, note and velocity, and where it goes.
// Without a stored velocity the field shows 100 for a note on and 0 for a
// note off, and stores nothing until the velocity itself is edited; editing
// the channel or the note keeps the velocity exactly as stored.
class MidiNoteActionEditor final : public MidiActionEditor {
    Q_OBJECT

public:
    static constexpr std::uint8_t noteOnVelocityShown = 100;
    static constexpr std::uint8_t noteOffVelocityShown = 0;

    MidiNoteActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                         QWidget* parent = nullptr);

    EditableNumberTextField* channelField() const { return channel_; }
    EditableNumberTextField* noteField() const { return note_; }
    EditableNumberTextField* velocityField() const { return velocity_; }

private:
    void showFields(const OutputType& output) override;
    template <class Note>
    void bindFields();

    EditableNumberTextField* channel_;
    EditableNumberTextField* note_;
    EditableNumberTextField* velocity_;
};

}  // namespace vantrel
