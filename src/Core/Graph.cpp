#include "Core/Graph.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <unordered_map>
#include <unordered_set>

namespace vantrel {

namespace {

using Type = NodeKind::Type;

template <class Predicate>
std::vector<GraphNode> filterNodes(const std::vector<GraphNode>& nodes, Predicate keep)
{
    std::vector<GraphNode> out;
    for (const auto& node : nodes)
        if (keep(node)) out.push_back(node);
    return out;
}

// Below this many targets a scan of the nodes beats building a table.
constexpr std::size_t tableThreshold = 8;

}  // namespace

std::vector<GraphNode> Graph::triggerNodes() const
{
    return filterNodes(nodes, [](const GraphNode& n) {
        return n.kind.type() == Type::trigger || n.kind.type() == Type::cycleTrigger;
    });
}

std::vector<GraphNode> Graph::cycleTriggerNodes() const
{
    return filterNodes(nodes, [](const GraphNode& n) { return n.kind.type() == Type::cycleTrigger; });
}

std::vector<GraphNode> Graph::actionNodes() const
{
    return filterNodes(nodes, [](const GraphNode& n) { return n.kind.type() == Type::action; });
}

std::vector<GraphNode> Graph::delayNodes() const
{
    return filterNodes(nodes, [](const GraphNode& n) { return n.kind.type() == Type::delay; });
}

std::vector<GraphConnection> Graph::connectionsFrom(const NodeID& id) const
{
    std::vector<GraphConnection> out;
    for (const auto& c : connections)
        if (c.fromNode == id) out.push_back(c);
    return out;
}

std::vector<GraphConnection> Graph::connectionsTo(const NodeID& id) const
{
    std::vector<GraphConnection> out;
    for (const auto& c : connections)
        if (c.toNode == id) out.push_back(c);
    return out;
}

template <class Keep>
std::vector<GraphNode> Graph::connectedTargets(const NodeID& from, Keep keep) const
{
    std::vector<NodeID> targets;
    for (const auto& c : connections)
        if (c.enabled && c.fromNode == from) targets.push_back(c.toNode);

    std::vector<GraphNode> out;
    if (targets.empty()) return out;

    const auto firstWithId = [this](const NodeID& id) -> const GraphNode* {
        for (const auto& node : nodes)
            if (node.id == id) return &node;
        return nullptr;
    };

    if (targets.size() < tableThreshold) {
        for (const auto& id : targets)
            if (const GraphNode* node = firstWithId(id); node && keep(*node)) out.push_back(*node);
        return out;
    }

    std::unordered_map<NodeID, const GraphNode*> table;
    table.reserve(nodes.size());
    for (const auto& node : nodes) table.emplace(node.id, &node);  // keeps the first of repeated ids
    for (const auto& id : targets) {
        const auto it = table.find(id);
        if (it != table.end() && keep(*it->second)) out.push_back(*it->second);
    }
    return out;
}

std::vector<GraphNode> Graph::nodesConnected(const NodeID& from) const
{
    return connectedTargets(from, [](const GraphNode&) { return true; });
}

std::vector<GraphNode> Graph::actionNodesConnectedInOrder(const NodeID& from) const
{
    return connectedTargets(from, [](const GraphNode& n) { return n.kind.type() == Type::action; });
}

std::vector<GraphNode> Graph::actionsConnectedTo(const NodeID& from) const
{
    std::unordered_set<NodeID> targets;
    for (const auto& c : connections)
        if (c.fromNode == from) targets.insert(c.toNode);
    return filterNodes(nodes, [&targets](const GraphNode& n) {
        return n.kind.type() == Type::action && targets.contains(n.id);
    });
}

bool operator==(const Graph& a, const Graph& b)
{
    return a.name == b.name && a.nodes.size() == b.nodes.size() && a.connections.size() == b.connections.size();
}

void Graph::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("nodes", nodes);
    writer.member("connections", connections);
    writer.member("name", name);
    writer.endObject();
}

Graph Graph::fromJson(const json::Reader& reader)
{
    Graph graph(reader.get<std::string>("name"));
    const auto nodeReaders = reader["nodes"].elements();
    graph.nodes.reserve(nodeReaders.size());
    for (const auto& node : nodeReaders) graph.nodes.push_back(GraphNode::fromJson(node));
    const auto connectionReaders = reader["connections"].elements();
    graph.connections.reserve(connectionReaders.size());
    for (const auto& connection : connectionReaders) graph.connections.push_back(GraphConnection::fromJson(connection));
    return graph;
}

}  // namespace vantrel
