#include "UI/Inspector/PropertiesEditorFactory.h"

#include "Actions/MidiSender.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/Platform.h"
#include "UI/Inspector/ActionEditor.h"
#include "UI/Inspector/ClickAtPositionActionEditor.h"
#include "UI/Inspector/DelayEditor.h"
#include "UI/Inspector/KeyActionEditor.h"
#include "UI/Inspector/LabelEditor.h"
#include "UI/Inspector/LaunchAppActionEditor.h"
#include "UI/Inspector/MidiCCActionEditor.h"
#include "UI/Inspector/MidiNoteActionEditor.h"
#include "UI/Inspector/MouseClickActionEditor.h"
#include "UI/Inspector/MoveMouseActionEditor.h"
#include "UI/Inspector/OpenFolderActionEditor.h"
#include "UI/Inspector/PlaceholderEditor.h"
#include "UI/Inspector/RotateToCCActionEditor.h"
#include "UI/Inspector/ScrollToCCActionEditor.h"
#include "UI/Inspector/ShowPetalActionEditor.h"
#include "UI/Inspector/TypeTextActionEditor.h"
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
    case NodeKind::Type::action: return new ActionEditor(node, editing);
    case NodeKind::Type::delay: return new DelayEditor(node, editing);
    case NodeKind::Type::label: return new LabelEditor(node, editing);
    }
    return new PlaceholderEditor(node, editing, QString());
}

PropertiesEditor* createTriggerInput(const GraphNode& node, InspectorEditing& editing)
{
    const auto* definition = node.kind.get<TriggerDefinition>();
    const QString input = definition ? inputName(definition->trigger) : QString();
    return new PlaceholderEditor(node, editing, QStringLiteral("No editor for %1 triggers yet.").arg(input));
}

PropertiesEditor* createActionOutput(const GraphNode& node, InspectorEditing& editing)
{
    const auto* action = node.kind.get<ActionDefinition>();
    if (!action) return new PlaceholderEditor(node, editing, QString());
    using Case = OutputType::Case;
    switch (action->output.kind()) {
    case Case::key: return new KeyActionEditor(node, editing);
    case Case::typeText: return new TypeTextActionEditor(node, editing);
    case Case::launchApp: return new LaunchAppActionEditor(node, editing, Platform::workspace());
    case Case::openFinderPath: return new OpenFolderActionEditor(node, editing);
    case Case::mouseClick: return new MouseClickActionEditor(node, editing);
    case Case::mouseClickAtPosition: return new ClickAtPositionActionEditor(node, editing);
    case Case::mouseMoveToPosition: return new MoveMouseActionEditor(node, editing);
    case Case::midiCC: return new MidiCCActionEditor(node, editing, MidiSender::shared());
    case Case::midiNoteOn:
    case Case::midiNoteOff: return new MidiNoteActionEditor(node, editing, MidiSender::shared());
    case Case::midiScrollWheelToCC: return new ScrollToCCActionEditor(node, editing, MidiSender::shared());
    case Case::rotateGestureToCC: return new RotateToCCActionEditor(node, editing, MidiSender::shared());
    case Case::showPetal: return new ShowPetalActionEditor(node, editing, PetalStore::shared());
    }
    return new PlaceholderEditor(node, editing, QString());
}

}  // namespace vantrel::PropertiesEditorFactory
