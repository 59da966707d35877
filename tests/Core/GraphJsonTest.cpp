#include "Core/Graph.h"

#include "TestJson.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vantrel;
using test::decode;
using test::decodeFailure;
using test::encode;

namespace {

constexpr const char* idA = "11111111-2222-4333-8444-555555555555";
constexpr const char* idB = "AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE";
constexpr const char* idC = "0F0F0F0F-1E1E-4D2D-9C3C-4B4B4B4B4B4B";

// The two-node example graph: a trigger A, a delay B, one connection A to B.
Graph exampleGraph()
{
    const NodeID a(*Uuid::parse(idA));
    const NodeID b(*Uuid::parse(idB));
    const TriggerDescriptor key = KeyCombo{0, 1048576};
    return Graph("Untitled Graph",
                 {GraphNode(TriggerDefinition{key, "Trigger"}, {200, 160}, true, a),
                  GraphNode(DelayDefinition(0.5, "Delay"), {460, 160}, true, b)},
                 {GraphConnection(a, b, "out", "in", true, ConnectionID(*Uuid::parse(idC)))});
}

const std::string exampleJson =
    std::string(R"({"nodes":[)")
    + R"({"id":{"raw":"11111111-2222-4333-8444-555555555555"},"kind":{"type":"trigger","trigger":{"trigger":)"
      R"({"type":"keyboard","keyboard":{"keyCode":0,"modifiers":1048576}},"name":"Trigger"}},)"
      R"("position":[200.0,160.0],"enabled":true},)"
    + R"({"id":{"raw":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"},"kind":{"type":"delay","delay":{"delaySeconds":0.5,)"
      R"("name":"Delay"}},"position":[460.0,160.0],"enabled":true}],)"
    + R"("connections":[{"id":{"raw":"0F0F0F0F-1E1E-4D2D-9C3C-4B4B4B4B4B4B"},)"
      R"("fromNode":{"raw":"11111111-2222-4333-8444-555555555555"},"fromPort":"out",)"
      R"("toNode":{"raw":"AAAAAAAA-BBBB-4CCC-8DDD-EEEEEEEEEEEE"},"toPort":"in","enabled":true}],)"
    + R"("name":"Untitled Graph"})";

}  // namespace

TEST(GraphJson, WorkedExampleWritesExactly)
{
    const Graph graph = exampleGraph();
    EXPECT_EQ(encode(graph), exampleJson);
    EXPECT_EQ(graph.nodesConnected(graph.nodes[0].id).size(), 1u);
    EXPECT_TRUE(graph.actionNodesConnectedInOrder(graph.nodes[0].id).empty());
    EXPECT_EQ(graph.triggerNodes().size(), 1u);
    EXPECT_EQ(graph.delayNodes().size(), 1u);
}

TEST(GraphJson, ReadsLowerCaseIdsAndWritesThemUpperCase)
{
    std::string lower = exampleJson;
    const std::string upperB = idB;
    std::string lowerB = upperB;
    for (auto& c : lowerB) c = static_cast<char>(std::tolower(c));
    for (std::size_t at; (at = lower.find(upperB)) != std::string::npos;) lower.replace(at, upperB.size(), lowerB);

    const Graph graph = decode<Graph>(lower);
    EXPECT_EQ(graph.nodes[1].id.raw.toString(), idB);
    EXPECT_EQ(encode(graph), exampleJson);
}

TEST(GraphJson, RoundTripKeepsEverything)
{
    Graph graph = exampleGraph();
    graph.nodes[1].enabled = false;
    graph.nodes[1].position = {-12.25, 1e6};
    graph.connections[0].enabled = false;
    graph.name = "Über — 🎹";

    const Graph back = decode<Graph>(encode(graph));
    ASSERT_EQ(back.nodes.size(), 2u);
    EXPECT_EQ(back.name, graph.name);
    EXPECT_EQ(back.nodes[0].id, graph.nodes[0].id);
    EXPECT_EQ(back.nodes[1].position, graph.nodes[1].position);
    EXPECT_FALSE(back.nodes[1].enabled);
    EXPECT_EQ(back.nodes[1].kind.type(), NodeKind::Type::delay);
    EXPECT_EQ(back.connections[0].id, graph.connections[0].id);
    EXPECT_EQ(back.connections[0].toNode, graph.connections[0].toNode);
    EXPECT_FALSE(back.connections[0].enabled);
    EXPECT_EQ(encode(back), encode(graph));
}

TEST(GraphJson, DanglingConnectionsAreKept)
{
    Graph graph = exampleGraph();
    graph.connections.emplace_back(graph.nodes[0].id, NodeID());
    const Graph back = decode<Graph>(encode(graph));
    EXPECT_EQ(back.connections.size(), 2u);
    EXPECT_EQ(back.nodesConnected(back.nodes[0].id).size(), 1u);
}

TEST(GraphJson, BrokenDocumentsFailWholeWithTheirPath)
{
    const auto replaced = [](const std::string& from, const std::string& to) {
        std::string text = exampleJson;
        const auto at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    };
    struct Case {
        std::string json;
        std::string error;
    };
    const Case cases[] = {
        {replaced(R"(,"name":"Untitled Graph"})", "}"), "name: required key is missing"},
        {replaced(R"("fromPort":"out",)", ""), "connections[0].fromPort: required key is missing"},
        {replaced(R"("position":[200.0,160.0])", R"("position":[200.0])"),
         "nodes[0].position: expected an array of two numbers, found 1 element"},
        {replaced(R"("position":[200.0,160.0])", R"("position":{"x":200,"y":160})"),
         "nodes[0].position: expected an array, found an object"},
        {replaced(R"("enabled":true},{)", R"("enabled":1},{)"), "nodes[0].enabled: expected a boolean, found an integer"},
        {replaced(R"({"raw":"11111111-2222-4333-8444-555555555555"},"kind")",
                  R"({"raw":"{11111111-2222-4333-8444-555555555555}"},"kind")"),
         "nodes[0].id.raw: not a UUID (expected 8-4-4-4-12 hexadecimal digits)"},
        {replaced(R"("type":"delay")", R"("type":"pause")"), "nodes[1].kind.type: unknown value \"pause\""},
        {replaced(R"("modifiers":1048576)", R"("modifiers":-1)"),
         "nodes[0].kind.trigger.trigger.keyboard.modifiers: -1 is out of range for an unsigned 64-bit integer"},
        {replaced(R"("delaySeconds":0.5)", R"("delaySeconds":"0.5")"),
         "nodes[1].kind.delay.delaySeconds: expected a number, found a string"},
        {"[]", "expected an object, found an array"},
        {"{\"nodes\": [", "not valid JSON: Invalid value. (at byte 11)"},
    };
    for (const auto& c : cases) EXPECT_EQ(decodeFailure<Graph>(c.json), c.error) << c.json;
}

TEST(GraphJson, NonFiniteNumbersNeverReachAFile)
{
    Graph graph = exampleGraph();
    graph.nodes[0].position.x = std::nan("");
    try {
        encode(graph);
        FAIL() << "a NaN position was written";
    } catch (const json::EncodeError& error) {
        EXPECT_EQ(error.path(), "nodes[0].position[0]");
    }
}
