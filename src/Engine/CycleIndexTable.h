#pragma once

#include "Core/CycleTriggerDefinition.h"
#include "Core/GraphIdentifiers.h"

#include <cstdint>
#include <unordered_map>

namespace vantrel {

// The current step of each cycle-trigger node, and for alternating ones the
// direction they are moving in. A node without an entry is at step 0 moving
// forwards.
class CycleIndexTable {
public:
    // The step to run now: the stored index reduced modulo the count (a node
    // that lost actions wraps), 0 when there are no actions.
    std::int64_t index(const NodeID& node, std::int64_t totalActions) const;
    // Moves to the next step. Alternate turns at both ends without running an
    // end twice: A B C B A B C ...
    void advance(const NodeID& node, std::int64_t totalActions, CycleTriggerDefinition::CycleDirection direction);
    void reset(const NodeID& node);
    void clear();
    // Forgets the indices but keeps the alternate directions.
    void clearIndices() { indices_.clear(); }
    void clearDirections() { directions_.clear(); }

    const std::unordered_map<NodeID, std::int64_t>& indices() const { return indices_; }

private:
    std::unordered_map<NodeID, std::int64_t> indices_;
    std::unordered_map<NodeID, std::int64_t> directions_;  // +1 or -1
};

}  // namespace vantrel
