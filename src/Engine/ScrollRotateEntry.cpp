#include "Engine/ScrollRotateEntry.h"

#include "Engine/TriggerMatcher.h"

namespace vantrel {

namespace {

// Modifiers of the source's trigger when it is a key, button or gesture.
std::uint64_t triggerModifiers(const GraphNode& source)
{
    const TriggerDescriptor* trigger = TriggerMatcher::triggerOf(source.kind);
    if (!trigger) return 0;
    if (const auto* key = trigger->keyboard()) return key->modifiers;
    if (const auto* mouse = trigger->mouse()) return mouse->modifiers;
    if (const auto* gesture = trigger->gesture()) return gesture->modifiers;
    return 0;
}

}  // namespace

std::vector<ScrollRotateEntry> ScrollRotateEntry::fromGraph(const Graph& graph)
{
    std::vector<ScrollRotateEntry> entries;
    for (const auto& node : graph.nodes) {
        const auto* action = node.kind.get<ActionDefinition>();
        if (!action || !node.enabled) continue;
        const auto* scroll = action->output.get<OutputType::MidiScrollWheelToCC>();
        const bool rotate = action->output.kind() == OutputType::Case::rotateGestureToCC;
        if (!scroll && !rotate) continue;

        const GraphConnection* incoming = nullptr;
        for (const auto& c : graph.connections)
            if (c.toNode == node.id) {
                incoming = &c;
                break;
            }
        if (!incoming) continue;
        const GraphNode* source = nullptr;
        for (const auto& n : graph.nodes)
            if (n.id == incoming->fromNode) {
                source = &n;
                break;
            }
        if (!source || !source->enabled) continue;

        const std::uint64_t modifiers = triggerModifiers(*source) | (scroll ? scroll->modifiers : 0);
        entries.push_back({node.id, action->output, modifiers});
    }
    return entries;
}

}  // namespace vantrel
