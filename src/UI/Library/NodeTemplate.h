#pragma once

#include <array>

namespace vantrel {

// The ready-made nodes the node library offers, in the order of its rows.
enum class NodeTemplate {
    midiTrigger,
    gestureTrigger,
    keyboardTrigger,
    rightClickHoldTrigger,
    cycleTrigger,
    sequenceTrigger,
    actionMidiCC,
    actionNoteOn,
    actionKey,
    actionTypeText,
    actionMouseClick,
    actionMouseMove,
    actionLaunchApp,
    actionOpenFinder,
    actionScrollToCC,
    actionRotateToCC,
    actionShowPetal,
    delay,
    label,
};

inline constexpr std::array<NodeTemplate, 19> allNodeTemplates = {
    NodeTemplate::midiTrigger,      NodeTemplate::gestureTrigger,   NodeTemplate::keyboardTrigger,
    NodeTemplate::rightClickHoldTrigger, NodeTemplate::cycleTrigger, NodeTemplate::sequenceTrigger,
    NodeTemplate::actionMidiCC,     NodeTemplate::actionNoteOn,     NodeTemplate::actionKey,
    NodeTemplate::actionTypeText,   NodeTemplate::actionMouseClick, NodeTemplate::actionMouseMove,
    NodeTemplate::actionLaunchApp,  NodeTemplate::actionOpenFinder, NodeTemplate::actionScrollToCC,
    NodeTemplate::actionRotateToCC, NodeTemplate::actionShowPetal,  NodeTemplate::delay,
    NodeTemplate::label,
};

}  // namespace vantrel
