#include "Automation/GraphAutomationError.h"

#include <gtest/gtest.h>

using namespace vantrel;
using Severity = GraphValidationIssue::Severity;

namespace {

TEST(GraphAutomationError, EachCaseReadsAsItsText)
{
    const std::string id = "00000000-0000-4000-8000-000000000001";
    const GraphValidationIssue duplicate{Severity::error, "duplicate_node_id", "Multiple nodes use ID " + id + ".", id};
    const GraphValidationIssue self{Severity::error, "self_connection", "A node cannot connect to itself.", "C"};
    const GraphValidationIssue warning{Severity::warning, "empty_graph_name", "The graph has no name.", std::nullopt};

    const struct {
        GraphAutomationError error;
        std::string text;
    } cases[] = {
        {GraphAutomationError::fileNotFound("/home/u/graph.json"), "No Vantrel graph exists at /home/u/graph.json."},
        {GraphAutomationError::unsupportedPatchVersion(2), "Unsupported graph patch version 2."},
        {GraphAutomationError::unsupportedPatchVersion(-1), "Unsupported graph patch version -1."},
        {GraphAutomationError::invalidPatch("Patch aliases cannot be UUID strings."),
         "Invalid graph patch: Patch aliases cannot be UUID strings."},
        {GraphAutomationError::invalidReference("a"), "No graph object matches reference 'a'."},
        {GraphAutomationError::duplicateReference("a"), "The patch reference 'a' is already in use."},
        {GraphAutomationError::validationFailed({duplicate, self}),
         "Graph validation failed: Multiple nodes use ID " + id + ".; A node cannot connect to itself."},
        // Warnings are not part of the text.
        {GraphAutomationError::validationFailed({warning, self}),
         "Graph validation failed: A node cannot connect to itself."},
        {GraphAutomationError::validationFailed({warning}), "Graph validation failed: "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(std::string(c.error.what()), c.text);
        EXPECT_EQ(c.error.errorDescription(), c.text);
    }
}

TEST(GraphAutomationError, CarriesItsPayload)
{
    EXPECT_EQ(GraphAutomationError::unsupportedPatchVersion(2).version(), 2);
    EXPECT_EQ(GraphAutomationError::invalidReference("ref").detail(), "ref");
    EXPECT_EQ(GraphAutomationError::validationFailed({{Severity::error, "c", "m", std::nullopt}}).issues().size(), 1u);
}

}  // namespace
