#include "Automation/GraphPatchDocument.h"

#include "AutomationTestSupport.h"

#include <gmock/gmock.h>

using namespace vantrel;
using test::read;
using test::readFailure;
using testing::HasSubstr;
using testing::IsEmpty;
using Op = GraphPatchOperation;

namespace {

// The payload of the single operation of a document.
template <class P>
P onlyOperation(const std::string& operation)
{
    const auto document = read<GraphPatchDocument>(R"({"version": 1, "operations": [)" + operation + "]}");
    EXPECT_EQ(document.operations.size(), 1u);
    const P* payload = std::get_if<P>(&document.operations.at(0).payload());
    if (!payload) throw std::logic_error("another operation was read: " + operation);
    return *payload;
}

TEST(GraphPatchDocument, AnEmptyOperationListReads)
{
    const auto document = read<GraphPatchDocument>(R"({"version": 1, "operations": []})");
    EXPECT_EQ(document.version, 1);
    EXPECT_THAT(document.operations, IsEmpty());
    // The version is the service's to check, and other keys are ignored.
    EXPECT_EQ(read<GraphPatchDocument>(R"({"version": 7, "operations": [], "comment": "x"})").version, 7);
}

TEST(GraphPatchDocument, AddOperationsFillInTheirDefaults)
{
    const auto trigger = onlyOperation<Op::AddTrigger>(
        R"({"op": "addTrigger", "name": "T", "trigger": {"type": "keyboard", "keyCode": 1}})");
    EXPECT_EQ(trigger.reference, std::nullopt);
    EXPECT_EQ(trigger.appScope, std::nullopt);
    EXPECT_EQ(std::tie(trigger.x, trigger.y, trigger.enabled), std::make_tuple(0.0, 0.0, true));

    const auto cycle = onlyOperation<Op::AddCycleTrigger>(
        R"({"op": "addCycleTrigger", "name": "C", "trigger": {"type": "keyboard", "keyCode": 1}, "ref": "c"})");
    EXPECT_EQ(cycle.direction, "Forward");
    EXPECT_EQ(cycle.reference, "c");
    EXPECT_EQ(std::tie(cycle.x, cycle.y, cycle.enabled), std::make_tuple(0.0, 0.0, true));

    const auto sequence = onlyOperation<Op::AddSequenceTrigger>(
        R"({"op": "addSequenceTrigger", "name": "S", "trigger": {"type": "keyboard", "keyCode": 1}})");
    EXPECT_EQ(sequence.iterations, 1);
    EXPECT_EQ(sequence.repeatDelay, 0.5);
    EXPECT_FALSE(sequence.cancelTrigger.has_value());
    EXPECT_EQ(std::tie(sequence.x, sequence.y, sequence.enabled), std::make_tuple(0.0, 0.0, true));

    const auto action = onlyOperation<Op::AddAction>(
        R"({"op": "addAction", "name": "A", "action": {"type": "typeText"}})");
    EXPECT_EQ(std::tie(action.x, action.y, action.enabled), std::make_tuple(240.0, 0.0, true));

    const auto delay = onlyOperation<Op::AddDelay>(R"({"op": "addDelay", "name": "D", "seconds": 1})");
    EXPECT_EQ(std::tie(delay.x, delay.y, delay.enabled), std::make_tuple(120.0, 0.0, true));

    const auto label = onlyOperation<Op::AddLabel>(R"({"op": "addLabel", "text": "Note"})");
    EXPECT_EQ(label.name, "Label");
    EXPECT_EQ(label.text, "Note");
    EXPECT_EQ(label.fontSize, 16);
    EXPECT_EQ(std::tie(label.x, label.y, label.enabled), std::make_tuple(0.0, 0.0, true));

    // Null counts as absent.
    const auto nulls = onlyOperation<Op::AddLabel>(
        R"({"op": "addLabel", "text": "Note", "name": null, "x": null, "enabled": null, "ref": null})");
    EXPECT_EQ(nulls.name, "Label");
    EXPECT_EQ(nulls.x, 0);
    EXPECT_TRUE(nulls.enabled);
    EXPECT_EQ(nulls.reference, std::nullopt);
}

TEST(GraphPatchDocument, GivenValuesAreReadAsWrittenWithoutClamping)
{
    const auto sequence = onlyOperation<Op::AddSequenceTrigger>(
        R"({"op": "addSequenceTrigger", "name": "S", "trigger": {"type": "keyboard", "keyCode": 1}, "iterations": -4,
            "repeatDelay": 0, "appScope": "org.kde.dolphin", "cancelTrigger": {"type": "keyboard", "keyCode": 53},
            "x": -1.5, "y": 2, "enabled": false, "ref": "seq"})");
    EXPECT_EQ(sequence.iterations, -4);
    EXPECT_EQ(sequence.repeatDelay, 0);
    EXPECT_EQ(sequence.appScope, "org.kde.dolphin");
    ASSERT_TRUE(sequence.cancelTrigger.has_value());
    EXPECT_EQ(sequence.cancelTrigger->descriptor(), TriggerDescriptor(KeyCombo{53, 0}));
    EXPECT_EQ(std::tie(sequence.x, sequence.y, sequence.enabled), std::make_tuple(-1.5, 2.0, false));

    const auto connect = onlyOperation<Op::Connect>(R"({"op": "connect", "from": "a", "to": "b"})");
    EXPECT_EQ(std::tie(connect.from, connect.to, connect.fromPort, connect.toPort, connect.enabled),
              std::make_tuple("a", "b", "out", "in", true));

    const auto ports = onlyOperation<Op::Connect>(
        R"({"op": "connect", "from": "a", "to": "b", "fromPort": "x/1", "toPort": "", "enabled": false})");
    EXPECT_EQ(std::tie(ports.fromPort, ports.toPort, ports.enabled), std::make_tuple("x/1", "", false));
}

TEST(GraphPatchDocument, ReferenceOperationsIgnoreKeysTheyDoNotUse)
{
    EXPECT_EQ(onlyOperation<Op::RemoveNode>(R"({"op": "removeNode", "ref": "a", "x": 4, "name": "n"})").reference, "a");
    EXPECT_EQ(onlyOperation<Op::RemoveConnection>(R"({"op": "removeConnection", "ref": "c"})").reference, "c");
    const auto move = onlyOperation<Op::MoveNode>(R"({"op": "moveNode", "ref": "a", "x": -3.25, "y": 1e3})");
    EXPECT_EQ(std::tie(move.reference, move.x, move.y), std::make_tuple("a", -3.25, 1000.0));
    EXPECT_FALSE(onlyOperation<Op::SetNodeEnabled>(R"({"op": "setNodeEnabled", "ref": "a", "enabled": false})").enabled);
    EXPECT_TRUE(
        onlyOperation<Op::SetConnectionEnabled>(R"({"op": "setConnectionEnabled", "ref": "c", "enabled": true})").enabled);
    EXPECT_EQ(onlyOperation<Op::SetGraphName>(R"({"op": "setGraphName", "name": ""})").name, "");
}

TEST(GraphPatchDocument, AFaultAnywhereFailsTheWholeDocument)
{
    const struct {
        const char* json;
        const char* mentions;
    } cases[] = {
        {R"({"operations": []})", "version"},
        {R"({"version": 1})", "operations"},
        {R"({"version": "1", "operations": []})", "version"},
        {R"({"version": 1.5, "operations": []})", "version"},
        {R"({"version": 1, "operations": {}})", "operations"},
        {R"([1])", "expected an object"},
        {R"({"version": 1, "operations": [}])", "not valid JSON"},
        {R"({"version": 1, "operations": [{"name": "x"}]})", "operations[0].op"},
        {R"({"version": 1, "operations": [{"op": "SetGraphName", "name": "x"}]})", "operations[0].op"},
        {R"({"version": 1, "operations": [{"op": "setgraphname", "name": "x"}]})", "operations[0].op"},
        {R"({"version": 1, "operations": [{"op": "setGraphName"}]})", "operations[0].name"},
        {R"({"version": 1, "operations": [{"op": "setGraphName", "name": "ok"}, {"op": "moveNode", "ref": "a", "x": 1}]})",
         "operations[1].y"},
        {R"({"version": 1, "operations": [{"op": "setNodeEnabled", "ref": "a"}]})", "operations[0].enabled"},
        {R"({"version": 1, "operations": [{"op": "removeNode", "ref": null}]})", "operations[0].ref"},
        {R"({"version": 1, "operations": [{"op": "addTrigger", "name": "T"}]})", "operations[0].trigger"},
        {R"({"version": 1, "operations": [{"op": "addTrigger", "name": "T", "trigger": {"type": "midi", "status": 300, "data1": 1}}]})",
         "operations[0].trigger.status"},
        {R"({"version": 1, "operations": [{"op": "addAction", "name": "A", "action": {"type": "mouseClick"}}]})",
         "operations[0].action.button"},
        {R"({"version": 1, "operations": [{"op": "addSequenceTrigger", "name": "S", "trigger": {"type": "keyboard", "keyCode": 1}, "iterations": 1.5}]})",
         "operations[0].iterations"},
        {R"({"version": 1, "operations": [{"op": "addDelay", "name": "D"}]})", "operations[0].seconds"},
        {R"({"version": 1, "operations": [{"op": "addLabel", "text": "t", "fontSize": "big"}]})", "operations[0].fontSize"},
        {R"({"version": 1, "operations": [{"op": "connect", "from": "a", "to": 3}]})", "operations[0].to"},
        {R"({"version": 1, "operations": [{"op": "addTrigger", "name": "T", "ref": 5, "trigger": {"type": "keyboard", "keyCode": 1}}]})",
         "operations[0].ref"},
    };
    for (const auto& c : cases) EXPECT_THAT(readFailure<GraphPatchDocument>(c.json), HasSubstr(c.mentions)) << c.json;
}

}  // namespace
