#include "UI/Inspector/ActionOutputEditor.h"

#include "UI/Inspector/InspectorEditing.h"

namespace vantrel {

namespace {

ActionDefinition definitionOf(const GraphNode& node)
{
    if (const auto* action = node.kind.get<ActionDefinition>()) return *action;
    return {OutputType::Key{}, {}, {}};
}

}  // namespace

ActionOutputEditor::ActionOutputEditor(const GraphNode& node, InspectorEditing& editing, QWidget* parent)
    : PropertiesEditor(node, editing, parent), definition_(definitionOf(node))
{
}

void ActionOutputEditor::refresh(const GraphNode& node)
{
    definition_ = definitionOf(node);
    show(definition_);
}

void ActionOutputEditor::write(const OutputType& output)
{
    editing().update<ActionDefinition>(nodeID(), [&output](ActionDefinition definition) {
        definition.output = output;
        return definition;
    });
}

}  // namespace vantrel
