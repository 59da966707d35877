#include "UI/Inspector/PropertiesEditorFactory.h"

#include "UI/Inspector/PlaceholderEditor.h"
#include "UI/Inspector/TriggerEditor.h"
#include "UI/Inspector/TriggerUIType.h"

namespace vantrel::PropertiesEditorFactory {

namespace {

// How a sentence names the input: "MIDI", else the kind in lower case.
QString inputName(const TriggerDescriptor& trigger)
{
    const TriggerUIType type = TriggerUITypes::of(trigger);
    const QString label = QString::fromUtf8(TriggerUITypes::label(type).data());
    return type == TriggerUIType::midi ? label : label.toLower();
}

}  // namespace

PropertiesEditor* create(const GraphNode& node, InspectorEditing& editing)
{
    switch (node.kind.type()) {
    case NodeKind::Type::trigger: return new TriggerEditor(node, editing);
    case NodeKind::Type::cycleTrigger:
        return new PlaceholderEditor(node, editing, QStringLiteral("No editor for cycle triggers yet."));
    case NodeKind::Type::sequenceTrigger:
        return new PlaceholderEditor(node, editing, QStringLiteral("No editor for sequence triggers yet."));
    case NodeKind::Type::action:
        return new PlaceholderEditor(node, editing, QStringLiteral("No editor for action nodes yet."));
    case NodeKind::Type::delay:
        return new PlaceholderEditor(node, editing, QStringLiteral("No editor for delay nodes yet."));
    case NodeKind::Type::label:
        return new PlaceholderEditor(node, editing, QStringLiteral("No editor for label nodes yet."));
    }
    return new PlaceholderEditor(node, editing, QString());
}

PropertiesEditor* createTriggerInput(const GraphNode& node, InspectorEditing& editing)
{
    const auto* definition = node.kind.get<TriggerDefinition>();
    const QString input = definition ? inputName(definition->trigger) : QString();
    return new PlaceholderEditor(node, editing, QStringLiteral("No editor for %1 triggers yet.").arg(input));
}

}  // namespace vantrel::PropertiesEditorFactory
