#pragma once

#include "UI/Inspector/PropertiesEditor.h"
#include "UI/Inspector/TriggerSlot.h"

namespace vantrel {

// The editor of one trigger descriptor in one slot of a node (Properties
// card of a plain trigger, the detail of a cycle or sequence trigger, or a
// sequence's cancel trigger). Controls build a whole new descriptor from the
// values last shown with their one change and write it into the slot.
class TriggerInputEditor : public PropertiesEditor {
    Q_OBJECT

public:
    TriggerSlot slot() const { return slot_; }

protected:
    TriggerInputEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot, QWidget* parent);

    // What the slot of `node` holds; null when nothing.
    const TriggerDescriptor* descriptorIn(const GraphNode& node) const { return TriggerSlots::read(node, slot_); }
    void write(TriggerDescriptor descriptor);
    // A write of what was learned from input that arrives later than the
    // click: it lands only while the slot still holds the same kind of input.
    void writeLearned(TriggerDescriptor descriptor);
    void change(const TriggerSlots::Change& change);

private:
    TriggerSlot slot_;
};

}  // namespace vantrel
