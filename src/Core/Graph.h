#pragma once

#include "Core/GraphConnection.h"
#include "Core/GraphNode.h"

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// The flow document: a named list of nodes and the connections between them.
// A plain value: editors copy it, change nodes or connections in the lists
// and hand the whole graph back to its owner.
class Graph {
public:
    static constexpr std::string_view defaultName = "Untitled Graph";

    explicit Graph(std::string name = std::string(defaultName), std::vector<GraphNode> nodes = {},
                   std::vector<GraphConnection> connections = {})
        : nodes(std::move(nodes)), connections(std::move(connections)), name(std::move(name)) {}

    std::vector<GraphNode> nodes;
    std::vector<GraphConnection> connections;
    std::string name;

    // Kind filters, in node order; `enabled` is not looked at. Trigger nodes
    // include cycle triggers but not sequence triggers.
    std::vector<GraphNode> triggerNodes() const;
    std::vector<GraphNode> cycleTriggerNodes() const;
    std::vector<GraphNode> actionNodes() const;
    std::vector<GraphNode> delayNodes() const;

    // Every connection from (to) the node, enabled or not, in connection order.
    std::vector<GraphConnection> connectionsFrom(const NodeID& id) const;
    std::vector<GraphConnection> connectionsTo(const NodeID& id) const;

    // Targets of the node's enabled outgoing connections, in connection
    // order, duplicates kept; ids that name no node are skipped. Where ids
    // repeat, the first node with the id stands for it.
    std::vector<GraphNode> nodesConnected(const NodeID& from) const;
    // The same, keeping only action nodes: the list a cycle trigger steps through.
    std::vector<GraphNode> actionNodesConnectedInOrder(const NodeID& from) const;
    // The action nodes behind any connection from the node, enabled or not,
    // each once, in node order.
    std::vector<GraphNode> actionsConnectedTo(const NodeID& from) const;

    // Deliberately shallow: equal names and equal numbers of nodes and of
    // connections. Undo relies on exactly this to tell structural edits from
    // moves and definition edits.
    friend bool operator==(const Graph& a, const Graph& b);

    void write(json::Writer& writer) const;
    static Graph fromJson(const json::Reader& reader);

private:
    template <class Keep>
    std::vector<GraphNode> connectedTargets(const NodeID& from, Keep keep) const;
};

}  // namespace vantrel
