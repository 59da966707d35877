#pragma once

#include "Core/Graph.h"
#include "Core/GraphIdentifiers.h"
#include "Core/OutputType.h"

#include <cstdint>
#include <vector>

namespace vantrel {

// An action node that turns scrolling or rotating into a control-change
// stream, with the modifier keys that must be held for it to run.
struct ScrollRotateEntry {
    NodeID nodeID;
    OutputType output;
    std::uint64_t modifiers = 0;

    // The enabled scroll-to-CC and rotate-to-CC action nodes whose first
    // incoming connection comes from an enabled node, in node order. A
    // keyboard, mouse or gesture trigger in front adds its modifiers; a
    // scroll action adds its own as well.
    static std::vector<ScrollRotateEntry> fromGraph(const Graph& graph);
};

}  // namespace vantrel
