#include "UI/Library/NodeLibraryTemplates.h"

#include "Core/StartingApplications.h"
#include "Engine/GraphEngine.h"
#include "Petal/Persistence/PetalStore.h"
#include "Platform/ConsoleLog.h"

#include <exception>
#include <string>

namespace vantrel {
namespace {

const TriggerDescriptor noteOn60 = MidiDescriptor{MidiDescriptor::anySourceID, 0x90, 60};
const TriggerDescriptor swipeDown = MagicMouseGesture{MagicMouseGestureType::swipeDown};

GraphNode action(OutputType output, std::string name, Point position)
{
    return GraphNode(ActionDefinition{std::move(output), std::move(name), {}}, position);
}

GraphNode trigger(TriggerDescriptor descriptor, std::string name, Point position)
{
    return GraphNode(TriggerDefinition{std::move(descriptor), std::move(name), std::nullopt}, position);
}

}  // namespace

GraphNode NodeLibraryTemplates::makeNode(NodeTemplate which, const Uuid& petalID)
{
    switch (which) {
    case NodeTemplate::midiTrigger:
        return trigger(noteOn60, "MIDI Note 60", {120, 180});
    case NodeTemplate::gestureTrigger:
        return trigger(swipeDown, "Swipe Down", {100, 100});
    case NodeTemplate::keyboardTrigger:
        return trigger(KeyCombo{0, 0}, "Key A", {120, 260});
    case NodeTemplate::rightClickHoldTrigger:
        return trigger(MouseTrigger{1, 0, MouseTrigger::defaultHoldSeconds}, "Right-Click Hold", {120, 300});
    case NodeTemplate::cycleTrigger:
        return GraphNode(CycleTriggerDefinition{noteOn60, "Cycle Trigger",
                                                CycleTriggerDefinition::CycleDirection::forward, std::nullopt},
                         {120, 140});
    case NodeTemplate::sequenceTrigger:
        return GraphNode(SequenceTriggerDefinition(swipeDown, "Sequence Trigger", 2, 0.5), {140, 220});
    case NodeTemplate::actionMidiCC:
        return action(OutputType::MidiCC{1, 74, std::nullopt}, "MIDI CC 74", {360, 340});
    case NodeTemplate::actionNoteOn:
        return action(OutputType::MidiNoteOn{1, 60, 100}, "Note On C4", {360, 400});
    case NodeTemplate::actionKey:
        return action(OutputType::Key{KeyCombo{0, 0}}, "Key A", {360, 160});
    case NodeTemplate::actionTypeText:
        return action(OutputType::TypeText{"", 5}, "Type Text", {360, 190});
    case NodeTemplate::actionMouseClick:
        return action(OutputType::MouseClick{OutputType::MouseButton::left}, "Click Left", {360, 220});
    case NodeTemplate::actionMouseMove:
        return action(OutputType::MouseMoveToPosition{400, 300}, "Move Mouse", {360, 260});
    case NodeTemplate::actionLaunchApp: {
        const NamedApplication browser = StartingApplications::current().webBrowser;
        return action(OutputType::LaunchApp{browser.id, browser.name},
                      browser.name.empty() ? "Launch App" : "Launch " + browser.name, {360, 100});
    }
    case NodeTemplate::actionOpenFinder:
        return action(OutputType::OpenFinderPath{"~/Documents"}, "Open Documents", {360, 140});
    case NodeTemplate::actionScrollToCC:
        return action(OutputType::MidiScrollWheelToCC{1, 10, 0}, "Scroll\u2192CC 10", {360, 520});
    case NodeTemplate::actionRotateToCC:
        return action(OutputType::RotateGestureToCC{1, 71, false}, "Rotate\u2192CC 71", {360, 580});
    case NodeTemplate::actionShowPetal:
        return action(OutputType::ShowPetal{petalID, PetalPresentationMode::adaptive,
                                            PetalCursorAnchor::currentCursor, true, false},
                      "Show Petal", {360, 620});
    case NodeTemplate::delay:
        return GraphNode(DelayDefinition(0.5, "Delay 0.5s"), {360, 640});
    case NodeTemplate::label:
        return GraphNode(LabelDefinition("Label", 16, "Label"), {360, 700});
    }
    return GraphNode(LabelDefinition(), {});
}

NodeID NodeLibraryTemplates::append(GraphEngine& engine, NodeTemplate which, PetalStore& petals)
{
    Uuid petalID = Uuid::random();
    if (which == NodeTemplate::actionShowPetal) {
        try {
            petalID = petals.ensureDefaultPetal().id;
        } catch (const std::exception& error) {
            ConsoleLog::write("\u274C Node library: failed to ensure the default Petal, the new Show Petal node "
                              "names no stored Petal: "
                              + std::string(error.what()));
        }
    }
    Graph graph = engine.graph();
    graph.nodes.push_back(makeNode(which, petalID));
    const NodeID id = graph.nodes.back().id;
    engine.setGraph(std::move(graph));
    return id;
}

NodeID NodeLibraryTemplates::append(GraphEngine& engine, NodeTemplate which)
{
    return append(engine, which, PetalStore::shared());
}

}  // namespace vantrel
