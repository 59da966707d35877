#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel {
class Graph;
namespace json { class Reader; class Writer; }

// One node as a summary lists it. Identifiers are the upper-case UUID text.
struct GraphNodeSummary {
    std::string id;
    std::string type;  // the kind's case name: "trigger", "cycleTrigger", ...
    std::string name;  // the definition's name (a label's name, not its text)
    bool enabled = true;
    double x = 0;
    double y = 0;

    void write(json::Writer& writer) const;
    static GraphNodeSummary fromJson(const json::Reader& reader);
    friend bool operator==(const GraphNodeSummary&, const GraphNodeSummary&) = default;
};

// One connection as a summary lists it; its ends are named whether or not
// such nodes exist.
struct GraphConnectionSummary {
    std::string id;
    std::string fromNodeID;
    std::string toNodeID;
    std::string fromPort;
    std::string toPort;
    bool enabled = true;

    void write(json::Writer& writer) const;
    static GraphConnectionSummary fromJson(const json::Reader& reader);
    friend bool operator==(const GraphConnectionSummary&, const GraphConnectionSummary&) = default;
};

// What a graph holds, for a caller that does not read graph files itself.
struct GraphSummary {
    std::string name;  // as stored, not trimmed
    std::int64_t nodeCount = 0;
    std::int64_t connectionCount = 0;
    std::int64_t triggerCount = 0;  // trigger, cycle-trigger and sequence-trigger nodes together
    std::int64_t actionCount = 0;
    std::int64_t delayCount = 0;
    std::int64_t labelCount = 0;
    std::vector<GraphNodeSummary> nodes;              // node order
    std::vector<GraphConnectionSummary> connections;  // connection order

    static GraphSummary of(const Graph& graph);

    void write(json::Writer& writer) const;
    static GraphSummary fromJson(const json::Reader& reader);
    friend bool operator==(const GraphSummary&, const GraphSummary&) = default;
};

}  // namespace vantrel
