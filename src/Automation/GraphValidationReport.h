#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {
namespace json { class Reader; class Writer; }

// One finding about a graph. Errors stop a patch from being written;
// warnings are only reported.
struct GraphValidationIssue {
    enum class Severity { warning, error };

    Severity severity = Severity::error;
    std::string code;                     // "duplicate_node_id", "isolated_node", ...
    std::string message;
    std::optional<std::string> objectID;  // the node or connection concerned

    bool isError() const { return severity == Severity::error; }
    static std::string_view severityName(Severity severity);  // "warning", "error"

    // JSON: "objectID" is left out when there is none and may be missing or
    // null on reading; a severity other than "warning" or "error" fails.
    void write(json::Writer& writer) const;
    static GraphValidationIssue fromJson(const json::Reader& reader);

    friend bool operator==(const GraphValidationIssue&, const GraphValidationIssue&) = default;
};

// Every finding about one graph, in the order the checks produced them.
struct GraphValidationReport {
    bool isValid = true;  // no issue is an error
    std::vector<GraphValidationIssue> issues;

    static GraphValidationReport of(std::vector<GraphValidationIssue> issues);
    std::vector<GraphValidationIssue> errors() const;

    void write(json::Writer& writer) const;
    static GraphValidationReport fromJson(const json::Reader& reader);

    friend bool operator==(const GraphValidationReport&, const GraphValidationReport&) = default;
};

}  // namespace vantrel
