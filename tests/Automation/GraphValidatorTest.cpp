#include "Automation/GraphValidator.h"

#include "Core/Graph.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Severity = GraphValidationIssue::Severity;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

GraphValidationIssue issue(Severity severity, const char* code, std::string message,
                           std::optional<std::string> objectID = std::nullopt)
{
    return {severity, code, std::move(message), std::move(objectID)};
}

GraphNode action(std::string name, bool enabled = true, NodeID id = NodeID())
{
    return GraphNode(ActionDefinition{OutputType::TypeText{"x", 5}, std::move(name), {}}, Point{}, enabled, id);
}

GraphNode label(NodeID id = NodeID()) { return GraphNode(LabelDefinition("note"), Point{}, true, id); }

TEST(GraphValidator, AConnectedNamedGraphIsValidWithoutIssues)
{
    Graph graph("Flow", {action("A"), action("B")});
    graph.connections.emplace_back(graph.nodes[0].id, graph.nodes[1].id);
    const auto report = GraphValidator::validate(graph);
    EXPECT_TRUE(report.isValid);
    EXPECT_THAT(report.issues, IsEmpty());
}

TEST(GraphValidator, ABlankNameIsOnlyAWarning)
{
    for (const char* name : {"", "   ", "\n\t ", "\u00a0"}) {
        const auto report = GraphValidator::validate(Graph(name));
        EXPECT_TRUE(report.isValid) << name;
        EXPECT_THAT(report.issues, ElementsAre(issue(Severity::warning, "empty_graph_name", "The graph has no name.")));
    }
}

TEST(GraphValidator, RepeatedIdentifiersAreReportedOncePerIdentifier)
{
    const NodeID node;
    const ConnectionID connection;
    Graph graph("Flow", {label(node), label(node), label(node)});
    graph.connections = {GraphConnection(node, node, "out", "in", true, connection),
                         GraphConnection(node, node, "out", "in", true, connection)};
    const std::string n = node.raw.toString();
    const std::string c = connection.raw.toString();

    const auto report = GraphValidator::validate(graph);
    EXPECT_FALSE(report.isValid);
    EXPECT_THAT(report.issues,
                ElementsAre(issue(Severity::error, "duplicate_node_id", "Multiple nodes use ID " + n + ".", n),
                            issue(Severity::error, "duplicate_connection_id", "Multiple connections use ID " + c + ".", c),
                            issue(Severity::error, "self_connection", "A node cannot connect to itself.", c),
                            issue(Severity::error, "self_connection", "A node cannot connect to itself.", c)));
}

TEST(GraphValidator, EachConnectionIsCheckedForBothEndsAndItself)
{
    const NodeID missing;
    Graph graph("Flow", {action("A")});
    graph.connections = {GraphConnection(missing, missing), GraphConnection(graph.nodes[0].id, missing, "out", "in", false),
                         GraphConnection(missing, graph.nodes[0].id)};
    const std::string c0 = graph.connections[0].id.raw.toString();
    const std::string c1 = graph.connections[1].id.raw.toString();
    const std::string c2 = graph.connections[2].id.raw.toString();

    EXPECT_THAT(GraphValidator::validate(graph).issues,
                ElementsAre(issue(Severity::error, "missing_source_node",
                                  "Connection " + c0 + " references a missing source node.", c0),
                            issue(Severity::error, "missing_destination_node",
                                  "Connection " + c0 + " references a missing destination node.", c0),
                            issue(Severity::error, "self_connection", "A node cannot connect to itself.", c0),
                            issue(Severity::error, "missing_destination_node",
                                  "Connection " + c1 + " references a missing destination node.", c1),
                            issue(Severity::error, "missing_source_node",
                                  "Connection " + c2 + " references a missing source node.", c2)));
}

TEST(GraphValidator, OnlyEnabledNodesThatAreNotLabelsMustBeConnected)
{
    Graph graph("Flow", {action("Lonely"), action("Off", false), label(), action(""), action("Self")});
    // A connection to itself counts as connected (it is reported as an error instead).
    graph.connections.emplace_back(graph.nodes[4].id, graph.nodes[4].id);
    const std::string lonely = graph.nodes[0].id.raw.toString();
    const std::string unnamed = graph.nodes[3].id.raw.toString();

    const auto report = GraphValidator::validate(graph);
    EXPECT_THAT(report.issues, ElementsAre(testing::Field(&GraphValidationIssue::code, "self_connection"),
                                           issue(Severity::warning, "isolated_node", "Lonely is enabled but not connected.",
                                                 lonely),
                                           issue(Severity::warning, "isolated_node", " is enabled but not connected.",
                                                 unnamed)));
}

TEST(GraphValidator, AnyConnectionConnectsEvenDisabledOrDangling)
{
    Graph graph("Flow", {action("A"), action("B")});
    graph.connections = {GraphConnection(graph.nodes[0].id, NodeID(), "out", "in", false),
                         GraphConnection(NodeID(), graph.nodes[1].id)};
    const auto report = GraphValidator::validate(graph);
    for (const auto& found : report.issues) EXPECT_NE(found.code, "isolated_node") << found.message;
}

}  // namespace
