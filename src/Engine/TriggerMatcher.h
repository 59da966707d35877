#pragma once

#include "Core/GestureMessage.h"
#include "Core/GraphNode.h"
#include "Core/TriggerDescriptor.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// Which trigger nodes an input fires. Plain triggers come first, then cycle
// triggers, then sequence triggers, each in node order; neither `enabled`
// nor the application scope is looked at here.
namespace TriggerMatcher {

// Does a node's trigger fire for this input? MIDI: source 0 in the trigger
// means any source, status and first data byte equal, value within the
// trigger's inclusive bounds. Keys, buttons, gestures: same code and the
// whole modifier word. Hold times and gesture bounds play no part.
bool matches(const TriggerDescriptor& trigger, const TriggerDescriptor& input, std::uint8_t value);
// A gesture trigger fires for a recognised gesture of its type and modifiers
// whose magnitude lies within its inclusive bounds.
bool matches(const TriggerDescriptor& trigger, const GestureMessage& message);

std::vector<const GraphNode*> findMatchingTriggerNodes(const TriggerDescriptor& input, std::uint8_t value,
                                                       const std::vector<GraphNode>& nodes);
std::vector<const GraphNode*> findMatchingTriggerNodes(const GestureMessage& message,
                                                       const std::vector<GraphNode>& nodes);

// The trigger of a trigger, cycle-trigger or sequence-trigger node; null for
// other kinds.
const TriggerDescriptor* triggerOf(const NodeKind& kind);

}  // namespace TriggerMatcher

}  // namespace vantrel
