#pragma once

#include "UI/Inspector/TriggerSlot.h"

namespace vantrel {

class InspectorEditing;
class PropertiesEditor;
struct GraphNode;

// The one place that decides which editor widget the "Properties" card
// shows for a node: by the node's kind and, within a kind, by its input or
// action. Editors that do not exist yet show a plain placeholder.
namespace PropertiesEditorFactory {

// The whole content of the "Properties" card for the node.
PropertiesEditor* create(const GraphNode& node, InspectorEditing& editing);
// The editor of the input (MIDI, keyboard, mouse or gesture) in one slot of
// a trigger node: a plain trigger's, shown by the trigger editor below its
// type picker, a cycle or sequence trigger's, or a sequence's cancel
// trigger. None where the slot is empty or its input has no editor (a mouse
// cancel trigger).
PropertiesEditor* createTriggerInput(const GraphNode& node, InspectorEditing& editing,
                                     TriggerSlot slot = TriggerSlot::plain);

}  // namespace PropertiesEditorFactory

}  // namespace vantrel
