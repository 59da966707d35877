#include "Engine/TriggerMatcher.h"

namespace vantrel::TriggerMatcher {

namespace {

template <class Matches>
std::vector<const GraphNode*> threePasses(const std::vector<GraphNode>& nodes, Matches matchesTrigger)
{
    std::vector<const GraphNode*> out;
    for (const auto type : {NodeKind::Type::trigger, NodeKind::Type::cycleTrigger, NodeKind::Type::sequenceTrigger}) {
        for (const auto& node : nodes) {
            if (node.kind.type() != type) continue;
            if (matchesTrigger(*triggerOf(node.kind))) out.push_back(&node);
        }
    }
    return out;
}

}  // namespace

const TriggerDescriptor* triggerOf(const NodeKind& kind)
{
    if (const auto* d = kind.get<TriggerDefinition>()) return &d->trigger;
    if (const auto* d = kind.get<CycleTriggerDefinition>()) return &d->trigger;
    if (const auto* d = kind.get<SequenceTriggerDefinition>()) return &d->trigger;
    return nullptr;
}

bool matches(const TriggerDescriptor& trigger, const TriggerDescriptor& input, std::uint8_t value)
{
    if (trigger.type() != input.type()) return false;
    switch (trigger.type()) {
    case TriggerDescriptor::Type::midi: {
        const MidiDescriptor& t = *trigger.midi();
        const MidiDescriptor& i = *input.midi();
        return (t.sourceID == MidiDescriptor::anySourceID || t.sourceID == i.sourceID) && t.status == i.status
            && t.data1 == i.data1 && t.matches(value);
    }
    case TriggerDescriptor::Type::keyboard: return *trigger.keyboard() == *input.keyboard();
    case TriggerDescriptor::Type::mouse: return *trigger.mouse() == *input.mouse();
    case TriggerDescriptor::Type::gesture:
        return trigger.gesture()->gestureType == input.gesture()->gestureType
            && trigger.gesture()->modifiers == input.gesture()->modifiers;
    }
    return false;
}

bool matches(const TriggerDescriptor& trigger, const GestureMessage& message)
{
    const MagicMouseGesture* gesture = trigger.gesture();
    return gesture && gesture->gestureType == message.gesture.gestureType
        && gesture->modifiers == message.gesture.modifiers && gesture->matches(message.magnitude);
}

std::vector<const GraphNode*> findMatchingTriggerNodes(const TriggerDescriptor& input, std::uint8_t value,
                                                       const std::vector<GraphNode>& nodes)
{
    return threePasses(nodes, [&](const TriggerDescriptor& trigger) { return matches(trigger, input, value); });
}

std::vector<const GraphNode*> findMatchingTriggerNodes(const GestureMessage& message,
                                                       const std::vector<GraphNode>& nodes)
{
    return threePasses(nodes, [&](const TriggerDescriptor& trigger) { return matches(trigger, message); });
}

}  // namespace vantrel::TriggerMatcher
