#pragma once

#include "Automation/ActionSpec.h"
#include "Automation/TriggerSpec.h"

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>

namespace vantrel {
class Graph;
class GraphPatchReferences;
namespace json { class Reader; }

// One change of a graph patch. The whole editing vocabulary: add nodes of
// the six kinds, connect, remove, move, switch on or off, rename the graph.
// A node's settings are changed by removing it and adding a new one.
class GraphPatchOperation {
public:
    struct SetGraphName {
        std::string name;
    };
    struct AddTrigger {
        std::optional<std::string> reference;  // the alias
        std::string name;
        TriggerSpec trigger;
        std::optional<std::string> appScope;
        double x = 0;
        double y = 0;
        bool enabled = true;
    };
    struct AddCycleTrigger {
        std::optional<std::string> reference;
        std::string name;
        TriggerSpec trigger;
        std::string direction = "Forward";  // checked when applied
        std::optional<std::string> appScope;
        double x = 0;
        double y = 0;
        bool enabled = true;
    };
    struct AddSequenceTrigger {
        std::optional<std::string> reference;
        std::string name;
        TriggerSpec trigger;
        std::int64_t iterations = 1;  // clamped when applied
        double repeatDelay = 0.5;     // seconds; clamped when applied
        std::optional<std::string> appScope;
        std::optional<TriggerSpec> cancelTrigger;
        double x = 0;
        double y = 0;
        bool enabled = true;
    };
    struct AddAction {
        std::optional<std::string> reference;
        std::string name;
        ActionSpec action;
        double x = 240;
        double y = 0;
        bool enabled = true;
    };
    struct AddDelay {
        std::optional<std::string> reference;
        std::string name;
        double seconds = 0;
        double x = 120;
        double y = 0;
        bool enabled = true;
    };
    struct AddLabel {
        std::optional<std::string> reference;
        std::string name = "Label";
        std::string text;
        double fontSize = 16;
        double x = 0;
        double y = 0;
        bool enabled = true;
    };
    struct Connect {
        std::string from;  // node references
        std::string to;
        std::string fromPort = "out";
        std::string toPort = "in";
        bool enabled = true;
    };
    struct RemoveNode {
        std::string reference;
    };
    struct RemoveConnection {
        std::string reference;
    };
    struct MoveNode {
        std::string reference;
        double x = 0;
        double y = 0;
    };
    struct SetNodeEnabled {
        std::string reference;
        bool enabled = true;
    };
    struct SetConnectionEnabled {
        std::string reference;
        bool enabled = true;
    };

    using Payload = std::variant<SetGraphName, AddTrigger, AddCycleTrigger, AddSequenceTrigger, AddAction, AddDelay,
                                 AddLabel, Connect, RemoveNode, RemoveConnection, MoveNode, SetNodeEnabled,
                                 SetConnectionEnabled>;

    template <class P>
        requires std::is_constructible_v<Payload, P>
    GraphPatchOperation(P payload) : payload_(std::move(payload)) {}

    const Payload& payload() const { return payload_; }

    // One flat object: "op" names the case (exact), its keys stand beside
    // it, keys it does not use are ignored, an optional key holding null is
    // absent. Fails with the reader's error.
    static GraphPatchOperation fromJson(const json::Reader& reader);

    // Changes the graph and the alias table in place. All checks come before
    // the first change, so a failing operation (GraphAutomationError) leaves
    // both as they were. New nodes and connections get fresh random ids.
    void apply(Graph& graph, GraphPatchReferences& references) const;

private:
    Payload payload_;
};

}  // namespace vantrel
