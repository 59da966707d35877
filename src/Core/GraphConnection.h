#pragma once

#include "Core/GraphIdentifiers.h"

#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A directed connection from an output port of one node to an input port of
// another. It may name a node that is not in the graph; queries skip it then.
struct GraphConnection {
    GraphConnection(NodeID fromNode, NodeID toNode, std::string fromPort = "out", std::string toPort = "in",
                    bool enabled = true, ConnectionID id = ConnectionID())
        : id(id), fromNode(fromNode), fromPort(std::move(fromPort)), toNode(toNode), toPort(std::move(toPort)),
          enabled(enabled) {}

    ConnectionID id;
    NodeID fromNode;
    std::string fromPort;
    NodeID toNode;
    std::string toPort;
    bool enabled = true;  // a disabled connection stays in the file but carries nothing

    void write(json::Writer& writer) const;
    static GraphConnection fromJson(const json::Reader& reader);
};

}  // namespace vantrel
