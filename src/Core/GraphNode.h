#pragma once

#include "Core/GraphIdentifiers.h"
#include "Core/NodeKind.h"
#include "Core/Point.h"

namespace vantrel {
namespace json { class Reader; class Writer; }

// One node of a flow graph. `position` is its centre on the canvas.
struct GraphNode {
    GraphNode(NodeKind kind, Point position, bool enabled = true, NodeID id = NodeID())
        : id(id), kind(std::move(kind)), position(position), enabled(enabled) {}

    NodeID id;
    NodeKind kind;
    Point position;
    bool enabled = true;  // a disabled node is never fired or run

    void write(json::Writer& writer) const;
    static GraphNode fromJson(const json::Reader& reader);
};

}  // namespace vantrel
