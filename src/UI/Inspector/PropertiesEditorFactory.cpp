#include "UI/Inspector/PropertiesEditorFactory.h"

#include "UI/Inspector/CancelGestureTriggerEditor.h"
#include "UI/Inspector/CancelKeyboardTriggerEditor.h"
#include "UI/Inspector/CancelMidiTriggerEditor.h"
#include "UI/Inspector/CycleTriggerEditor.h"
#include "UI/Inspector/GestureTriggerEditor.h"
#include "UI/Inspector/KeyboardTriggerEditor.h"
#include "UI/Inspector/MidiTriggerEditor.h"
#include "UI/Inspector/MouseTriggerEditor.h"
#include "UI/Inspector/PlaceholderEditor.h"
#include "UI/Inspector/SequenceTriggerEditor.h"
#include "UI/Inspector/TriggerEditor.h"

// The editors of action, delay and label nodes.
#include "UI/Inspector/ActionEditor.h"
#include "UI/Inspector/DelayEditor.h"
#include "UI/Inspector/LabelEditor.h"

namespace vantrel::PropertiesEditorFactory {

PropertiesEditor* create(const GraphNode& node, InspectorEditing& editing)
{
    switch (node.kind.type()) {
    case NodeKind::Type::trigger: return new TriggerEditor(node, editing);
    case NodeKind::Type::cycleTrigger: return new CycleTriggerEditor(node, editing);
    case NodeKind::Type::sequenceTrigger: return new SequenceTriggerEditor(node, editing);
    case NodeKind::Type::action: return new ActionEditor(node, editing);
    case NodeKind::Type::delay: return new DelayEditor(node, editing);
    case NodeKind::Type::label: return new LabelEditor(node, editing);
    }
    return new PlaceholderEditor(node, editing, QString());
}

PropertiesEditor* createTriggerInput(const GraphNode& node, InspectorEditing& editing, TriggerSlot slot)
{
    const TriggerDescriptor* input = TriggerSlots::read(node, slot);
    if (!input) return nullptr;
    const bool cancel = slot == TriggerSlot::cancel;
    switch (input->type()) {
    case TriggerDescriptor::Type::midi:
        if (cancel) return new CancelMidiTriggerEditor(node, editing);
        return new MidiTriggerEditor(node, editing, slot);
    case TriggerDescriptor::Type::keyboard:
        if (cancel) return new CancelKeyboardTriggerEditor(node, editing);
        return new KeyboardTriggerEditor(node, editing, slot);
    case TriggerDescriptor::Type::mouse:
        if (cancel) return nullptr;
        return new MouseTriggerEditor(node, editing, slot);
    case TriggerDescriptor::Type::gesture:
        if (cancel) return new CancelGestureTriggerEditor(node, editing);
        return new GestureTriggerEditor(node, editing, slot);
    }
    return nullptr;
}

}  // namespace vantrel::PropertiesEditorFactory
