#pragma once

#include "Core/GraphNode.h"

#include <functional>
#include <optional>

namespace vantrel {

class InspectorEditing;

// Where a trigger descriptor stands in a node, as the trigger editors see
// it: the input of a plain, cycle or sequence trigger node, or a sequence
// node's cancel trigger. The editors of one input kind serve every slot and
// differ only in layout; reading and writing go through here.
enum class TriggerSlot { plain, cycle, sequence, cancel };

namespace TriggerSlots {

// The descriptor in the node's slot; null when the node has no such slot
// (another kind of node, or no cancel trigger).
const TriggerDescriptor* read(const GraphNode& node, TriggerSlot slot);

// Puts `descriptor` into the slot through the rewrite of the node's kind;
// every other field of the node stays. A node of another kind is left as it
// is; a node that is gone is not written at all.
void write(InspectorEditing& editing, const NodeID& id, TriggerSlot slot, TriggerDescriptor descriptor);

// Rewrites the slot from what it holds at the time of writing: `change` gets
// the current descriptor and gives the new one, or none to keep it. Nothing
// is changed where the node has no such slot.
using Change = std::function<std::optional<TriggerDescriptor>(const TriggerDescriptor& current)>;
void change(InspectorEditing& editing, const NodeID& id, TriggerSlot slot, const Change& change);

}  // namespace TriggerSlots

}  // namespace vantrel
