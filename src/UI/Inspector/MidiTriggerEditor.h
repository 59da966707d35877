#pragma once

#include "Core/MidiDescriptor.h"
#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class EditableOptionalNumberTextField;
class LearnMidiButton;
class MidiDropdownField;
class MidiSourcePicker;

// The MIDI input of a plain, cycle or sequence trigger: the source, the
// whole status byte (offered as 0x80-0xFF in hex), the first data byte with
// a Learn button, and the accepted value range. The plain trigger edits the
// range with two dropdowns (an absent bound shows as 0 or 127 until one is
// chosen); cycle and sequence triggers with two number fields, where empty
// text removes a bound. Learning takes source, status and data byte of the
// next incoming message and keeps the range.
class MidiTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    MidiTriggerEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    MidiSourcePicker* sourcePicker() const { return source_; }
    MidiDropdownField* statusField() const { return status_; }
    MidiDropdownField* data1Field() const { return data1_; }
    LearnMidiButton* learnButton() const { return learn_; }
    // Plain triggers only.
    MidiDropdownField* minimumDropdown() const { return minimumDropdown_; }
    MidiDropdownField* maximumDropdown() const { return maximumDropdown_; }
    // Cycle and sequence triggers only.
    EditableOptionalNumberTextField* minimumField() const { return minimumField_; }
    EditableOptionalNumberTextField* maximumField() const { return maximumField_; }

    static QString statusText(std::uint8_t status);

private:
    void write(MidiDescriptor descriptor) { TriggerInputEditor::write(descriptor); }

    MidiDescriptor shown_;
    MidiSourcePicker* source_;
    MidiDropdownField* status_;
    MidiDropdownField* data1_;
    LearnMidiButton* learn_;
    MidiDropdownField* minimumDropdown_ = nullptr;
    MidiDropdownField* maximumDropdown_ = nullptr;
    EditableOptionalNumberTextField* minimumField_ = nullptr;
    EditableOptionalNumberTextField* maximumField_ = nullptr;
};

}  // namespace vantrel
