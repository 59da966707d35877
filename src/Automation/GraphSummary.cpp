#include "Automation/GraphSummary.h"

#include "Automation/AutomationJson.h"
#include "Core/Graph.h"

namespace vantrel {

void GraphNodeSummary::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id);
    writer.member("type", type);
    writer.member("name", name);
    writer.member("enabled", enabled);
    writer.member("x", x);
    writer.member("y", y);
    writer.endObject();
}

GraphNodeSummary GraphNodeSummary::fromJson(const json::Reader& reader)
{
    return GraphNodeSummary{
        .id = reader.get<std::string>("id"),
        .type = reader.get<std::string>("type"),
        .name = reader.get<std::string>("name"),
        .enabled = reader.get<bool>("enabled"),
        .x = reader.get<double>("x"),
        .y = reader.get<double>("y"),
    };
}

void GraphConnectionSummary::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id);
    writer.member("fromNodeID", fromNodeID);
    writer.member("toNodeID", toNodeID);
    writer.member("fromPort", fromPort);
    writer.member("toPort", toPort);
    writer.member("enabled", enabled);
    writer.endObject();
}

GraphConnectionSummary GraphConnectionSummary::fromJson(const json::Reader& reader)
{
    return GraphConnectionSummary{
        .id = reader.get<std::string>("id"),
        .fromNodeID = reader.get<std::string>("fromNodeID"),
        .toNodeID = reader.get<std::string>("toNodeID"),
        .fromPort = reader.get<std::string>("fromPort"),
        .toPort = reader.get<std::string>("toPort"),
        .enabled = reader.get<bool>("enabled"),
    };
}

GraphSummary GraphSummary::of(const Graph& graph)
{
    using Type = NodeKind::Type;
    GraphSummary summary;
    summary.name = graph.name;
    summary.nodeCount = static_cast<std::int64_t>(graph.nodes.size());
    summary.connectionCount = static_cast<std::int64_t>(graph.connections.size());

    summary.nodes.reserve(graph.nodes.size());
    for (const GraphNode& node : graph.nodes) {
        const Type type = node.kind.type();
        switch (type) {
        case Type::trigger:
        case Type::cycleTrigger:
        case Type::sequenceTrigger: ++summary.triggerCount; break;
        case Type::action: ++summary.actionCount; break;
        case Type::delay: ++summary.delayCount; break;
        case Type::label: ++summary.labelCount; break;
        }
        summary.nodes.push_back(GraphNodeSummary{
            .id = node.id.raw.toString(),
            .type = std::string(NodeKind::typeName(type)),
            .name = node.kind.name(),
            .enabled = node.enabled,
            .x = node.position.x,
            .y = node.position.y,
        });
    }

    summary.connections.reserve(graph.connections.size());
    for (const GraphConnection& connection : graph.connections) {
        summary.connections.push_back(GraphConnectionSummary{
            .id = connection.id.raw.toString(),
            .fromNodeID = connection.fromNode.raw.toString(),
            .toNodeID = connection.toNode.raw.toString(),
            .fromPort = connection.fromPort,
            .toPort = connection.toPort,
            .enabled = connection.enabled,
        });
    }
    return summary;
}

void GraphSummary::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("name", name);
    writer.member("nodeCount", nodeCount);
    writer.member("connectionCount", connectionCount);
    writer.member("triggerCount", triggerCount);
    writer.member("actionCount", actionCount);
    writer.member("delayCount", delayCount);
    writer.member("labelCount", labelCount);
    writer.member("nodes", nodes);
    writer.member("connections", connections);
    writer.endObject();
}

GraphSummary GraphSummary::fromJson(const json::Reader& reader)
{
    return GraphSummary{
        .name = reader.get<std::string>("name"),
        .nodeCount = reader.get<std::int64_t>("nodeCount"),
        .connectionCount = reader.get<std::int64_t>("connectionCount"),
        .triggerCount = reader.get<std::int64_t>("triggerCount"),
        .actionCount = reader.get<std::int64_t>("actionCount"),
        .delayCount = reader.get<std::int64_t>("delayCount"),
        .labelCount = reader.get<std::int64_t>("labelCount"),
        .nodes = AutomationJson::readList<GraphNodeSummary>(reader["nodes"]),
        .connections = AutomationJson::readList<GraphConnectionSummary>(reader["connections"]),
    };
}

}  // namespace vantrel
