#pragma once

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
// The editor of a plain trigger node's input (MIDI, keyboard, mouse or
// gesture), shown by the trigger editor below its type picker.
PropertiesEditor* createTriggerInput(const GraphNode& node, InspectorEditing& editing);

}  // namespace PropertiesEditorFactory

}  // namespace vantrel
