#include "UI/Inspector/InspectorSelection.h"

namespace vantrel {

InspectorSelection InspectorSelection::resolve(const Graph& graph, const std::optional<NodeID>& selectedNodeID,
                                               const std::unordered_set<NodeID>& selectedNodeIDs)
{
    if (selectedNodeIDs.size() >= 2) return {Kind::multiple, selectedNodeIDs.size(), nullptr};
    if (selectedNodeID)
        for (const GraphNode& node : graph.nodes)
            if (node.id == *selectedNodeID) return {Kind::node, 1, &node};
    return {};
}

namespace InspectorNodeInfo {

namespace {

std::string_view triggerIcon(const TriggerDescriptor& trigger)
{
    switch (trigger.type()) {
    case TriggerDescriptor::Type::midi: return "music.note";
    case TriggerDescriptor::Type::keyboard: return "keyboard";
    case TriggerDescriptor::Type::mouse: return "cursorarrow.click";
    case TriggerDescriptor::Type::gesture: return "hand.draw";
    }
    return {};
}

std::string_view actionIcon(const OutputType& output)
{
    using enum OutputType::Case;
    switch (output.kind()) {
    case key: return "keyboard";
    case typeText: return "keyboard";
    case launchApp: return "app";
    case openFinderPath: return "folder";
    case mouseClick:
    case mouseClickAtPosition:
    case mouseMoveToPosition: return "cursorarrow.click";
    case midiCC:
    case midiNoteOn:
    case midiNoteOff:
    case midiScrollWheelToCC:
    case rotateGestureToCC: return "slider.horizontal.3";
    case showPetal: return "circle.grid.cross";
    }
    return {};
}

}  // namespace

std::string_view nodeIcon(const GraphNode& node)
{
    switch (node.kind.type()) {
    case NodeKind::Type::trigger: return triggerIcon(node.kind.get<TriggerDefinition>()->trigger);
    case NodeKind::Type::cycleTrigger: return "arrow.triangle.2.circlepath";
    case NodeKind::Type::sequenceTrigger: return "forward.end";
    case NodeKind::Type::action: return actionIcon(node.kind.get<ActionDefinition>()->output);
    case NodeKind::Type::delay: return "clock";
    case NodeKind::Type::label: return "textformat";
    }
    return {};
}

const std::string& displayName(const GraphNode& node) { return node.kind.name(); }

}  // namespace InspectorNodeInfo

}  // namespace vantrel
