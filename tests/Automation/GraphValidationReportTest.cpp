#include "Automation/GraphValidationReport.h"

#include "Automation/GraphAutomationService.h"
#include "AutomationTestSupport.h"

#include <gmock/gmock.h>

using namespace vantrel;
using Severity = GraphValidationIssue::Severity;
using test::read;
using test::readFailure;
using test::sameJson;
using testing::HasSubstr;
using testing::Not;

namespace {

TEST(GraphValidationReport, IssuesWithoutAnObjectLeaveTheKeyOut)
{
    const GraphValidationReport report = GraphValidationReport::of({
        {Severity::warning, "empty_graph_name", "The graph has no name.", std::nullopt},
        {Severity::error, "self_connection", "A node cannot connect to itself.", "00000000-0000-4000-8000-0000000000C1"},
    });
    EXPECT_FALSE(report.isValid);
    const std::string text = GraphAutomationService::encodeJSON(report);
    EXPECT_TRUE(sameJson(text, R"({"isValid": false, "issues": [
        {"severity": "warning", "code": "empty_graph_name", "message": "The graph has no name."},
        {"severity": "error", "code": "self_connection", "message": "A node cannot connect to itself.",
         "objectID": "00000000-0000-4000-8000-0000000000C1"}]})"));
    EXPECT_THAT(text, Not(HasSubstr("null")));
    EXPECT_EQ(read<GraphValidationReport>(text), report);
}

TEST(GraphValidationReport, WarningsAloneKeepItValid)
{
    EXPECT_TRUE(GraphValidationReport::of({{Severity::warning, "isolated_node", "A is enabled but not connected.", "X"}})
                    .isValid);
    EXPECT_TRUE(GraphValidationReport::of({}).isValid);
}

TEST(GraphValidationReport, ReadingTakesNullAsNoObjectAndRefusesOtherSeverities)
{
    const auto issue = read<GraphValidationIssue>(R"({"severity": "error", "code": "c", "message": "m", "objectID": null})");
    EXPECT_EQ(issue.objectID, std::nullopt);
    EXPECT_THAT(readFailure<GraphValidationIssue>(R"({"severity": "fatal", "code": "c", "message": "m"})"),
                HasSubstr("severity"));
    EXPECT_THAT(readFailure<GraphValidationIssue>(R"({"severity": "Error", "code": "c", "message": "m"})"),
                HasSubstr("severity"));
    EXPECT_THAT(readFailure<GraphValidationIssue>(R"({"severity": "error", "message": "m"})"), HasSubstr("code"));
    EXPECT_THAT(readFailure<GraphValidationReport>(R"({"issues": []})"), HasSubstr("isValid"));
    EXPECT_THAT(readFailure<GraphValidationReport>(R"({"isValid": "yes", "issues": []})"), HasSubstr("isValid"));
}

}  // namespace
