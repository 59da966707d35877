#include "UI/Inspector/TriggerInputEditor.h"

namespace vantrel {

TriggerInputEditor::TriggerInputEditor(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot,
                                       QWidget* parent)
    : PropertiesEditor(node, editing, parent), slot_(slot)
{
}

void TriggerInputEditor::write(TriggerDescriptor descriptor)
{
    TriggerSlots::write(editing(), nodeID(), slot_, std::move(descriptor));
}

void TriggerInputEditor::writeLearned(TriggerDescriptor descriptor)
{
    change([&descriptor](const TriggerDescriptor& current) -> std::optional<TriggerDescriptor> {
        if (current.type() != descriptor.type()) return std::nullopt;
        return descriptor;
    });
}

void TriggerInputEditor::change(const TriggerSlots::Change& change)
{
    TriggerSlots::change(editing(), nodeID(), slot_, change);
}

}  // namespace vantrel
