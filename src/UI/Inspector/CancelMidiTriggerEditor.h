#pragma once

#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

class LearnMidiButton;
class ThemedLabel;

// A sequence's MIDI cancel trigger, which is only ever learned: "MIDI
// Learn" over a Learn button, and for a message learned from a device the
// line "Mapped: Ch 3 CC/Note 7". The learned message is taken whole, so the
// cancel trigger has no value range.
class CancelMidiTriggerEditor final : public TriggerInputEditor {
    Q_OBJECT

public:
    CancelMidiTriggerEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent = nullptr);

    void refresh(const GraphNode& node) override;

    LearnMidiButton* learnButton() const { return learn_; }
    // Hidden for a cancel trigger from any source.
    ThemedLabel* mappedLine() const { return mapped_; }

private:
    LearnMidiButton* learn_;
    ThemedLabel* mapped_;
};

}  // namespace vantrel
