#pragma once

#include "UI/Inspector/MidiActionEditor.h"

namespace vantrel {

class ThemedCheckBox;

// Rotate gesture to control changes: channel and controller number,
// inverting the direction, and where it goes. It has no modifiers of its
// own: those of the trigger it is connected to apply.
class RotateToCCActionEditor final : public MidiActionEditor {
    Q_OBJECT

public:
    RotateToCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                           QWidget* parent = nullptr);

    EditableNumberTextField* channelField() const { return channel_; }
    EditableNumberTextField* controllerField() const { return controller_; }
    ThemedCheckBox* invertBox() const { return invert_; }

private:
    void showFields(const OutputType& output) override;

    EditableNumberTextField* channel_;
    EditableNumberTextField* controller_;
    ThemedCheckBox* invert_;
};

}  // namespace vantrel
