#include "UI/Inspector/TriggerSlot.h"

#include "UI/Inspector/InspectorEditing.h"

namespace vantrel::TriggerSlots {

const TriggerDescriptor* read(const GraphNode& node, TriggerSlot slot)
{
    switch (slot) {
    case TriggerSlot::plain:
        if (const auto* definition = node.kind.get<TriggerDefinition>()) return &definition->trigger;
        break;
    case TriggerSlot::cycle:
        if (const auto* definition = node.kind.get<CycleTriggerDefinition>()) return &definition->trigger;
        break;
    case TriggerSlot::sequence:
        if (const auto* definition = node.kind.get<SequenceTriggerDefinition>()) return &definition->trigger;
        break;
    case TriggerSlot::cancel:
        if (const auto* definition = node.kind.get<SequenceTriggerDefinition>())
            return definition->cancelTrigger ? &*definition->cancelTrigger : nullptr;
        break;
    }
    return nullptr;
}

void write(InspectorEditing& editing, const NodeID& id, TriggerSlot slot, TriggerDescriptor descriptor)
{
    switch (slot) {
    case TriggerSlot::plain: editing.updateTrigger(id, [&descriptor] { return descriptor; }); break;
    case TriggerSlot::cycle:
        editing.updateCycleTrigger(id, [&descriptor](CycleTriggerDefinition definition) {
            definition.trigger = descriptor;
            return definition;
        });
        break;
    case TriggerSlot::sequence:
    case TriggerSlot::cancel:
        editing.updateSequenceTrigger(id, [&descriptor, slot](SequenceTriggerDefinition definition) {
            if (slot == TriggerSlot::cancel)
                definition.cancelTrigger = descriptor;
            else
                definition.trigger = descriptor;
            return definition;
        });
        break;
    }
}

namespace {

void apply(TriggerDescriptor& current, const Change& change)
{
    if (auto changed = change(current)) current = std::move(*changed);
}

}  // namespace

void change(InspectorEditing& editing, const NodeID& id, TriggerSlot slot, const Change& change)
{
    switch (slot) {
    case TriggerSlot::plain:
        editing.update<TriggerDefinition>(id, [&change](TriggerDefinition definition) {
            apply(definition.trigger, change);
            return definition;
        });
        break;
    case TriggerSlot::cycle:
        editing.updateCycleTrigger(id, [&change](CycleTriggerDefinition definition) {
            apply(definition.trigger, change);
            return definition;
        });
        break;
    case TriggerSlot::sequence:
        editing.updateSequenceTrigger(id, [&change](SequenceTriggerDefinition definition) {
            apply(definition.trigger, change);
            return definition;
        });
        break;
    case TriggerSlot::cancel:
        editing.updateSequenceTrigger(id, [&change](SequenceTriggerDefinition definition) {
            if (definition.cancelTrigger) apply(*definition.cancelTrigger, change);
            return definition;
        });
        break;
    }
}

}  // namespace vantrel::TriggerSlots
