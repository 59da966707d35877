#pragma once

#include "Core/Graph.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace vantrel {

// What the inspector shows for a canvas selection, decided afresh from the
// selection and the graph each time it is asked.
struct InspectorSelection {
    enum class Kind { nothing, multiple, node };

    Kind kind = Kind::nothing;
    std::size_t count = 0;              // multiple: how many ids are selected
    const GraphNode* node = nullptr;    // node: the first node with the selected id

    // Two or more ids in the multiple selection win over the single one;
    // otherwise the single id when a node of the graph has it; otherwise
    // nothing (also for an id whose node is gone).
    static InspectorSelection resolve(const Graph& graph, const std::optional<NodeID>& selectedNodeID,
                                      const std::unordered_set<NodeID>& selectedNodeIDs);
};

namespace InspectorNodeInfo {

// The symbol standing for a node: by trigger kind for plain triggers, by
// action kind for actions, one symbol for each other kind.
std::string_view nodeIcon(const GraphNode& node);
// The node's name as stored (a label's name, not its text); may be empty.
const std::string& displayName(const GraphNode& node);

}  // namespace InspectorNodeInfo

}  // namespace vantrel
