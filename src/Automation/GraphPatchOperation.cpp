#include "Automation/GraphPatchOperation.h"

#include "Automation/GraphAutomationError.h"
#include "Automation/GraphPatchReferences.h"
#include "Core/EnumText.h"
#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"

#include <algorithm>

namespace vantrel {

namespace {

using Op = GraphPatchOperation;

enum class Name {
    setGraphName,
    addTrigger,
    addCycleTrigger,
    addSequenceTrigger,
    addAction,
    addDelay,
    addLabel,
    connect,
    removeNode,
    removeConnection,
    moveNode,
    setNodeEnabled,
    setConnectionEnabled,
};

constexpr EnumText<Name, 13> opNames{{{
    {Name::setGraphName, "setGraphName"},
    {Name::addTrigger, "addTrigger"},
    {Name::addCycleTrigger, "addCycleTrigger"},
    {Name::addSequenceTrigger, "addSequenceTrigger"},
    {Name::addAction, "addAction"},
    {Name::addDelay, "addDelay"},
    {Name::addLabel, "addLabel"},
    {Name::connect, "connect"},
    {Name::removeNode, "removeNode"},
    {Name::removeConnection, "removeConnection"},
    {Name::moveNode, "moveNode"},
    {Name::setNodeEnabled, "setNodeEnabled"},
    {Name::setConnectionEnabled, "setConnectionEnabled"},
}}};

// Reads the optional members of the operation object with their defaults.
struct Keys {
    const json::Reader& reader;

    std::string text(std::string_view key) const { return reader.get<std::string>(key); }
    std::optional<std::string> optionalText(std::string_view key) const
    {
        return reader.getOptional<std::string>(key);
    }
    std::string text(std::string_view key, std::string_view fallback) const
    {
        return optionalText(key).value_or(std::string(fallback));
    }
    double number(std::string_view key, double fallback) const
    {
        return reader.getOptional<double>(key).value_or(fallback);
    }
    bool flag(std::string_view key, bool fallback) const { return reader.getOptional<bool>(key).value_or(fallback); }
    TriggerSpec trigger(std::string_view key) const { return TriggerSpec::fromJson(reader[key]); }
};

GraphPatchOperation readOperation(const json::Reader& reader)
{
    // Braced lists read their keys left to right, so the first fault in
    // document order is the one reported.
    const Keys k{reader};
    switch (opNames.read(reader["op"])) {
    case Name::setGraphName: return Op::SetGraphName{k.text("name")};
    case Name::addTrigger:
        return Op::AddTrigger{k.optionalText("ref"), k.text("name"), k.trigger("trigger"), k.optionalText("appScope"),
                              k.number("x", 0), k.number("y", 0), k.flag("enabled", true)};
    case Name::addCycleTrigger:
        return Op::AddCycleTrigger{k.optionalText("ref"), k.text("name"), k.trigger("trigger"),
                                   k.text("direction", "Forward"), k.optionalText("appScope"), k.number("x", 0),
                                   k.number("y", 0), k.flag("enabled", true)};
    case Name::addSequenceTrigger:
        return Op::AddSequenceTrigger{
            k.optionalText("ref"),
            k.text("name"),
            k.trigger("trigger"),
            reader.getOptional<std::int64_t>("iterations").value_or(1),
            k.number("repeatDelay", 0.5),
            k.optionalText("appScope"),
            reader.getOptional<TriggerSpec>("cancelTrigger"),
            k.number("x", 0),
            k.number("y", 0),
            k.flag("enabled", true),
        };
    case Name::addAction:
        return Op::AddAction{k.optionalText("ref"), k.text("name"), reader.get<ActionSpec>("action"),
                             k.number("x", 240), k.number("y", 0), k.flag("enabled", true)};
    case Name::addDelay:
        return Op::AddDelay{k.optionalText("ref"), k.text("name"), reader.get<double>("seconds"),
                            k.number("x", 120), k.number("y", 0), k.flag("enabled", true)};
    case Name::addLabel:
        return Op::AddLabel{k.optionalText("ref"), k.text("name", "Label"), k.text("text"), k.number("fontSize", 16),
                            k.number("x", 0), k.number("y", 0), k.flag("enabled", true)};
    case Name::connect:
        return Op::Connect{k.text("from"), k.text("to"), k.text("fromPort", "out"), k.text("toPort", "in"),
                           k.flag("enabled", true)};
    case Name::removeNode: return Op::RemoveNode{k.text("ref")};
    case Name::removeConnection: return Op::RemoveConnection{k.text("ref")};
    case Name::moveNode: return Op::MoveNode{k.text("ref"), reader.get<double>("x"), reader.get<double>("y")};
    case Name::setNodeEnabled: return Op::SetNodeEnabled{k.text("ref"), reader.get<bool>("enabled")};
    case Name::setConnectionEnabled: return Op::SetConnectionEnabled{k.text("ref"), reader.get<bool>("enabled")};
    }
    reader.fail("unknown operation");
}

GraphNode newNode(NodeKind kind, double x, double y, bool enabled)
{
    return GraphNode(std::move(kind), Point{x, y}, enabled, NodeID(Uuid::random()));
}

// The first node with the id; an alias may still name a node that is gone.
GraphNode& firstNode(Graph& graph, const NodeID& id, const std::string& reference)
{
    const auto it = std::find_if(graph.nodes.begin(), graph.nodes.end(), [&id](const auto& n) { return n.id == id; });
    if (it == graph.nodes.end()) throw GraphAutomationError::invalidReference(reference);
    return *it;
}

GraphConnection& firstConnection(Graph& graph, const ConnectionID& id, const std::string& reference)
{
    const auto it = std::find_if(graph.connections.begin(), graph.connections.end(),
                                 [&id](const auto& c) { return c.id == id; });
    if (it == graph.connections.end()) throw GraphAutomationError::invalidReference(reference);
    return *it;
}

struct Apply {
    Graph& graph;
    GraphPatchReferences& references;

    void operator()(const Op::SetGraphName& op) const { graph.name = op.name; }

    void operator()(const Op::AddTrigger& op) const
    {
        TriggerDefinition definition{op.trigger.descriptor(), op.name, op.appScope};
        references.append(newNode(std::move(definition), op.x, op.y, op.enabled), op.reference, graph);
    }

    void operator()(const Op::AddCycleTrigger& op) const
    {
        // The direction is checked before the trigger, so its fault is the one reported.
        const auto direction = CycleTriggerDefinition::parseDirection(op.direction);
        if (!direction) throw GraphAutomationError::invalidPatch("Unknown cycle direction '" + op.direction + "'.");
        CycleTriggerDefinition definition{op.trigger.descriptor(), op.name, *direction, op.appScope};
        references.append(newNode(std::move(definition), op.x, op.y, op.enabled), op.reference, graph);
    }

    void operator()(const Op::AddSequenceTrigger& op) const
    {
        TriggerDescriptor trigger = op.trigger.descriptor();
        std::optional<TriggerDescriptor> cancel;
        if (op.cancelTrigger) cancel = op.cancelTrigger->descriptor();
        // The definition clamps: at least one run, at least 0.1 s between runs.
        SequenceTriggerDefinition definition(std::move(trigger), op.name, op.iterations, op.repeatDelay, op.appScope,
                                             std::move(cancel));
        references.append(newNode(std::move(definition), op.x, op.y, op.enabled), op.reference, graph);
    }

    void operator()(const Op::AddAction& op) const
    {
        ActionDefinition definition{op.action.output(), op.name, {}};
        references.append(newNode(std::move(definition), op.x, op.y, op.enabled), op.reference, graph);
    }

    void operator()(const Op::AddDelay& op) const
    {
        // The definition clamps the delay to at least 1 ms.
        references.append(newNode(DelayDefinition(op.seconds, op.name), op.x, op.y, op.enabled), op.reference, graph);
    }

    void operator()(const Op::AddLabel& op) const
    {
        // The definition clamps the font size to at least 12.
        references.append(newNode(LabelDefinition(op.text, op.fontSize, op.name), op.x, op.y, op.enabled),
                          op.reference, graph);
    }

    void operator()(const Op::Connect& op) const
    {
        const NodeID from = references.resolveNode(op.from, graph);
        const NodeID to = references.resolveNode(op.to, graph);
        if (from == to) throw GraphAutomationError::invalidPatch("A node cannot connect to itself.");
        graph.connections.emplace_back(from, to, op.fromPort, op.toPort, op.enabled, ConnectionID(Uuid::random()));
    }

    void operator()(const Op::RemoveNode& op) const
    {
        const NodeID id = references.resolveNode(op.reference, graph);
        std::erase_if(graph.nodes, [&id](const GraphNode& node) { return node.id == id; });
        std::erase_if(graph.connections, [&id](const GraphConnection& c) { return c.fromNode == id || c.toNode == id; });
        references.forget(id);
    }

    void operator()(const Op::RemoveConnection& op) const
    {
        const ConnectionID id = references.resolveConnection(op.reference, graph);
        std::erase_if(graph.connections, [&id](const GraphConnection& c) { return c.id == id; });
    }

    void operator()(const Op::MoveNode& op) const
    {
        firstNode(graph, references.resolveNode(op.reference, graph), op.reference).position = Point{op.x, op.y};
    }

    void operator()(const Op::SetNodeEnabled& op) const
    {
        firstNode(graph, references.resolveNode(op.reference, graph), op.reference).enabled = op.enabled;
    }

    void operator()(const Op::SetConnectionEnabled& op) const
    {
        const ConnectionID id = references.resolveConnection(op.reference, graph);
        firstConnection(graph, id, op.reference).enabled = op.enabled;
    }
};

}  // namespace

GraphPatchOperation GraphPatchOperation::fromJson(const json::Reader& reader) { return readOperation(reader); }

void GraphPatchOperation::apply(Graph& graph, GraphPatchReferences& references) const
{
    std::visit(Apply{graph, references}, payload_);
}

}  // namespace vantrel
