#include "Automation/GraphSummary.h"

#include "Automation/GraphAutomationService.h"
#include "AutomationTestSupport.h"
#include "Core/Graph.h"

#include <gmock/gmock.h>

using namespace vantrel;
using test::read;
using test::readFailure;
using test::sameJson;
using testing::HasSubstr;

namespace {

NodeID id(const char* text) { return NodeID(*Uuid::parse(text)); }

Graph everyKind()
{
    const TriggerDescriptor key = KeyCombo{1, 0};
    Graph graph("  Studio / Live  ");
    graph.nodes = {
        GraphNode(TriggerDefinition{key, "Trigger", std::nullopt}, Point{1, 2}, true,
                  id("00000000-0000-4000-8000-000000000001")),
        GraphNode(CycleTriggerDefinition{key, "Cycle", CycleTriggerDefinition::CycleDirection::forward, std::nullopt},
                  Point{3, 4}, false, id("00000000-0000-4000-8000-000000000002")),
        GraphNode(SequenceTriggerDefinition(key, "Sequence"), Point{-5.5, 6}, true,
                  id("00000000-0000-4000-8000-000000000003")),
        GraphNode(ActionDefinition{OutputType::TypeText{"x", 5}, "Action", {}}, Point{7, 8}, true,
                  id("00000000-0000-4000-8000-000000000004")),
        GraphNode(DelayDefinition(1, "Delay"), Point{9, 10}, true, id("00000000-0000-4000-8000-00000000000a")),
        GraphNode(LabelDefinition("the text", 16, "the name"), Point{11, 12}, true,
                  id("00000000-0000-4000-8000-00000000000b")),
    };
    graph.connections = {
        GraphConnection(id("00000000-0000-4000-8000-000000000001"), id("00000000-0000-4000-8000-0000000000ff"), "out",
                        "in/2", false, ConnectionID(*Uuid::parse("00000000-0000-4000-8000-0000000000c1"))),
    };
    return graph;
}

TEST(GraphSummary, CountsAndListsEveryNodeAndConnection)
{
    const std::string expected = R"({
        "name": "  Studio / Live  ", "nodeCount": 6, "connectionCount": 1,
        "triggerCount": 3, "actionCount": 1, "delayCount": 1, "labelCount": 1,
        "nodes": [
          {"id": "00000000-0000-4000-8000-000000000001", "type": "trigger", "name": "Trigger", "enabled": true, "x": 1, "y": 2},
          {"id": "00000000-0000-4000-8000-000000000002", "type": "cycleTrigger", "name": "Cycle", "enabled": false, "x": 3, "y": 4},
          {"id": "00000000-0000-4000-8000-000000000003", "type": "sequenceTrigger", "name": "Sequence", "enabled": true, "x": -5.5, "y": 6},
          {"id": "00000000-0000-4000-8000-000000000004", "type": "action", "name": "Action", "enabled": true, "x": 7, "y": 8},
          {"id": "00000000-0000-4000-8000-00000000000A", "type": "delay", "name": "Delay", "enabled": true, "x": 9, "y": 10},
          {"id": "00000000-0000-4000-8000-00000000000B", "type": "label", "name": "the name", "enabled": true, "x": 11, "y": 12}
        ],
        "connections": [
          {"id": "00000000-0000-4000-8000-0000000000C1", "fromNodeID": "00000000-0000-4000-8000-000000000001",
           "toNodeID": "00000000-0000-4000-8000-0000000000FF", "fromPort": "out", "toPort": "in/2", "enabled": false}
        ]})";
    const GraphSummary summary = GraphSummary::of(everyKind());
    EXPECT_TRUE(sameJson(GraphAutomationService::encodeJSON(summary), expected));
    EXPECT_EQ(read<GraphSummary>(GraphAutomationService::encodeJSON(summary)), summary);
}

TEST(GraphSummary, AnEmptyGraphHasZeroCountsAndEmptyLists)
{
    EXPECT_TRUE(sameJson(GraphAutomationService::encodeJSON(GraphSummary::of(Graph())),
                         R"({"name": "Untitled Graph", "nodeCount": 0, "connectionCount": 0, "triggerCount": 0,
                             "actionCount": 0, "delayCount": 0, "labelCount": 0, "nodes": [], "connections": []})"));
}

TEST(GraphSummary, AutomationJsonIsPrettySortedAndKeepsSlashes)
{
    const std::string text = GraphAutomationService::encodeJSON(GraphSummary::of(everyKind()));
    EXPECT_TRUE(text.starts_with("{\n  \"actionCount\": 1,\n  \"connectionCount\": 1,\n  \"connections\": [")) << text;
    EXPECT_THAT(text, HasSubstr("\"name\": \"  Studio / Live  \""));
    EXPECT_THAT(text, HasSubstr("\"toPort\": \"in/2\""));
}

TEST(GraphSummary, ReadingNeedsEveryKey)
{
    const std::string complete = GraphAutomationService::encodeJSON(GraphSummary::of(everyKind()));
    for (const char* key : {"name", "nodeCount", "connectionCount", "triggerCount", "actionCount", "delayCount",
                            "labelCount", "nodes", "connections"})
        EXPECT_THAT(readFailure<GraphSummary>(test::withoutKey(complete, key)), HasSubstr(key));
}

}  // namespace
