#pragma once

#include "UI/Inspector/MidiActionEditor.h"

namespace vantrel {

class ModifierSection;

// Scroll wheel to control changes: channel and controller number, the
// modifiers that must be held while scrolling, and where it goes.
class ScrollToCCActionEditor final : public MidiActionEditor {
    Q_OBJECT

public:
    ScrollToCCActionEditor(const GraphNode& node, InspectorEditing& editing, MidiSender& sender,
                           QWidget* parent = nullptr);

    EditableNumberTextField* channelField() const { return channel_; }
    EditableNumberTextField* controllerField() const { return controller_; }
    ModifierSection* modifiers() const { return modifiers_; }

private:
    void showFields(const OutputType& output) override;

    EditableNumberTextField* channel_;
    EditableNumberTextField* controller_;
    ModifierSection* modifiers_;
};

}  // namespace vantrel
