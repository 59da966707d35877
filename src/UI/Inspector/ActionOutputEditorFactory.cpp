#include "UI/Inspector/ActionOutputEditorFactory.h"

#include "Actions/MidiSender.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/Platform.h"
#include "UI/Inspector/ClickAtPositionActionEditor.h"
#include "UI/Inspector/KeyActionEditor.h"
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

namespace vantrel::ActionOutputEditorFactory {

PropertiesEditor* create(const GraphNode& node, InspectorEditing& editing)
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

}  // namespace vantrel::ActionOutputEditorFactory
