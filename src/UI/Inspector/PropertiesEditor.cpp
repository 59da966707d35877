#include "UI/Inspector/PropertiesEditor.h"

#include "Engine/GraphEngine.h"
#include "UI/Inspector/InspectorEditing.h"

namespace vantrel {

namespace {

int triggerVariant(const TriggerDescriptor& trigger) { return static_cast<int>(trigger.type()); }

}  // namespace

PropertiesEditorShape PropertiesEditorShape::of(const GraphNode& node)
{
    PropertiesEditorShape shape{node.kind.type(), 0, 0};
    if (const auto* trigger = node.kind.get<TriggerDefinition>()) shape.variant = triggerVariant(trigger->trigger);
    if (const auto* cycle = node.kind.get<CycleTriggerDefinition>()) shape.variant = triggerVariant(cycle->trigger);
    if (const auto* sequence = node.kind.get<SequenceTriggerDefinition>()) {
        shape.variant = triggerVariant(sequence->trigger);
        if (sequence->cancelTrigger) shape.cancelVariant = 1 + triggerVariant(*sequence->cancelTrigger);
    }
    if (const auto* action = node.kind.get<ActionDefinition>()) shape.variant = static_cast<int>(action->output.kind());
    return shape;
}

PropertiesEditor::PropertiesEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : QWidget(parent), nodeID_(node.id), shape_(PropertiesEditorShape::of(node)), editing_(editing)
{
}

bool PropertiesEditor::fits(const GraphNode& node) const
{
    return node.id == nodeID_ && PropertiesEditorShape::of(node) == shape_;
}

void PropertiesEditor::fieldEditBegan()
{
    if (editStart_) return;
    if (const GraphNode* node = editing_.engine().index().node(nodeID_)) editStart_ = node->kind;
}

void PropertiesEditor::fieldEditTakenBack()
{
    if (!editStart_) return;
    const NodeKind start = std::move(*editStart_);
    editStart_.reset();
    editing_.restoreKind(nodeID_, start);
}

void PropertiesEditor::fieldEditEnded() { editStart_.reset(); }

}  // namespace vantrel
