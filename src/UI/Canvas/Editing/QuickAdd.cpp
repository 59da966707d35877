#include "UI/Canvas/Editing/QuickAdd.h"

#include "Core/Storage/NodeDefaults.h"
#include "UI/Canvas/PortGeometry.h"

#include <algorithm>

namespace vantrel {
namespace {

TriggerDescriptor gesture(MagicMouseGestureType type) { return MagicMouseGesture{type}; }

template <class Definition>
NodeKind storedOr(std::optional<Definition> stored, NodeKind::Type type)
{
    if (stored) return NodeKind(std::move(*stored));
    return QuickAdd::builtIn(type);
}

}  // namespace

NodeKind QuickAdd::builtIn(NodeKind::Type type)
{
    switch (type) {
    case NodeKind::Type::trigger:
        return TriggerDefinition{gesture(MagicMouseGestureType::rotateRight), "Rotate Gesture", std::nullopt};
    case NodeKind::Type::cycleTrigger:
        return CycleTriggerDefinition{gesture(MagicMouseGestureType::rotateRight), "Cycle Trigger",
                                      CycleTriggerDefinition::CycleDirection::forward, std::nullopt};
    case NodeKind::Type::sequenceTrigger:
        return SequenceTriggerDefinition(gesture(MagicMouseGestureType::swipeDown), "Sequence", 2, 0.5);
    case NodeKind::Type::action:
        return ActionDefinition{OutputType::MidiCC{1, 1, std::nullopt}, "MIDI CC", {}};
    case NodeKind::Type::delay:
        return DelayDefinition(0.5, "Delay");
    case NodeKind::Type::label:
        return LabelDefinition("Label", 16, "Label");
    }
    return LabelDefinition();
}

NodeKind QuickAdd::definition(NodeKind::Type type, const NodeDefaults& defaults)
{
    switch (type) {
    case NodeKind::Type::trigger:
        return storedOr(defaults.loadDefaultTrigger(), type);
    case NodeKind::Type::cycleTrigger:
        return storedOr(defaults.loadDefaultCycleTrigger(), type);
    case NodeKind::Type::sequenceTrigger:
        return storedOr(defaults.loadDefaultSequenceTrigger(), type);
    case NodeKind::Type::action:
        return storedOr(defaults.loadDefaultAction(), type);
    case NodeKind::Type::delay:
        return storedOr(defaults.loadDefaultDelay(), type);
    case NodeKind::Type::label:
        return storedOr(defaults.loadDefaultLabel(), type);
    }
    return builtIn(type);
}

GraphNode QuickAdd::makeNode(NodeKind::Type type, Point modelPoint, const NodeDefaults& defaults)
{
    return GraphNode(definition(type, defaults), modelPoint);
}

void QuickAdd::storeAsDefault(const GraphNode& node, NodeDefaults& defaults)
{
    std::visit([&](const auto& definition) { defaults.saveDefault(definition); }, node.kind.definition());
}

Point QuickAdd::menuViewPoint(NodeKind::Type type, std::optional<Point> lastContextClick, double width, double height)
{
    if (lastContextClick) return *lastContextClick;
    double offset = 0;
    switch (type) {
    case NodeKind::Type::action: offset = 220; break;
    case NodeKind::Type::delay: offset = 110; break;
    case NodeKind::Type::label: offset = 330; break;
    default: offset = 0; break;
    }
    return {width / 2 + offset, height / 2};
}

Point QuickAdd::pointerViewPoint(std::optional<Point> pointer, double width, double height)
{
    const Point p = pointer.value_or(Point{width / 2, height / 2});
    return {std::min(std::max(p.x, 0.0), width), std::min(std::max(p.y, 0.0), height)};
}

Point QuickAdd::keyPlacement(NodeKind::Type type, Point pointerModel)
{
    // Cycle triggers are placed like actions, port side aside.
    const bool outputUnderPointer = type == NodeKind::Type::trigger || type == NodeKind::Type::sequenceTrigger;
    const QPointF port = PortGeometry::portLocalPosition(!outputUnderPointer);
    return {pointerModel.x - port.x(), pointerModel.y - port.y()};
}

}  // namespace vantrel
