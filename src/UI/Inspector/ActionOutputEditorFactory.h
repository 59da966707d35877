#pragma once

namespace vantrel {

class InspectorEditing;
class PropertiesEditor;
struct GraphNode;

// Which block of controls the action editor shows below its "Type" menu:
// the one for the node's kind of action output.
namespace ActionOutputEditorFactory {

PropertiesEditor* create(const GraphNode& node, InspectorEditing& editing);

}  // namespace ActionOutputEditorFactory

}  // namespace vantrel
