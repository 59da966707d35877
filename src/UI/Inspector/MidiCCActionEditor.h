#pragma once

#include "UI/Inspector/MidiActionEditor.h"

namespace vantrel {

// A control change: channel and controller number, and where it goes. The
// stored value has no control: a new action sends none of its own.
class MidiCCActionEditor final : public MidiActionEditor {
    Q_OBJECT

public:
    MidiCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                       QWidget* parent = nullptr);

    EditableNumberTextField* channelField() const { return channel_; }
    EditableNumberTextField* controllerField() const { return controller_; }

private:
    void showFields(const OutputType& output) override;

    EditableNumberTextField* channel_;
    EditableNumberTextField* controller_;
};

}  // namespace vantrel
