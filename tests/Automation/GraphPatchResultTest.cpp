#include "Automation/GraphPatchResult.h"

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

const char* emptySummary = R"({"name": "G", "nodeCount": 0, "connectionCount": 0, "triggerCount": 0, "actionCount": 0,
                               "delayCount": 0, "labelCount": 0, "nodes": [], "connections": []})";

TEST(GraphPatchResult, WritesEveryFieldAndLeavesAnAbsentBackupOut)
{
    GraphPatchResult result{
        .dryRun = true,
        .outputPath = "/home/u/graphs/flow.json",
        .backupPath = std::nullopt,
        .references = {{"play", "00000000-0000-4000-8000-000000000001"}, {"", "00000000-0000-4000-8000-000000000002"}},
        .summary = GraphSummary::of(Graph("G")),
        .validation = GraphValidationReport::of({}),
    };
    const std::string expected = std::string(R"({"dryRun": true, "outputPath": "/home/u/graphs/flow.json",
        "references": {"play": "00000000-0000-4000-8000-000000000001", "": "00000000-0000-4000-8000-000000000002"},
        "summary": )") + emptySummary + R"(, "validation": {"isValid": true, "issues": []}})";
    const std::string text = GraphAutomationService::encodeJSON(result);
    EXPECT_TRUE(sameJson(text, expected));
    EXPECT_THAT(text, HasSubstr("\"/home/u/graphs/flow.json\""));
    EXPECT_EQ(read<GraphPatchResult>(text), result);

    result.dryRun = false;
    result.backupPath = "/home/u/graphs/Automation Backups/flow-20240501-073015-042.json";
    result.references.clear();
    const std::string written = GraphAutomationService::encodeJSON(result);
    EXPECT_TRUE(sameJson(written, std::string(R"({"dryRun": false, "outputPath": "/home/u/graphs/flow.json",
        "backupPath": "/home/u/graphs/Automation Backups/flow-20240501-073015-042.json", "references": {},
        "summary": )") + emptySummary + R"(, "validation": {"isValid": true, "issues": []}})"));
    EXPECT_EQ(read<GraphPatchResult>(written), result);
}

TEST(GraphPatchResult, ReadingNeedsEveryKeyButTheBackup)
{
    const GraphPatchResult result{false, "/x.json", "/b.json", {}, GraphSummary::of(Graph("G")), {}};
    const std::string text = GraphAutomationService::encodeJSON(result);
    for (const char* key : {"dryRun", "outputPath", "references", "summary", "validation"})
        EXPECT_THAT(readFailure<GraphPatchResult>(test::withoutKey(text, key)), HasSubstr(key));
    EXPECT_EQ(read<GraphPatchResult>(test::withoutKey(text, "backupPath")).backupPath, std::nullopt);
    EXPECT_THAT(readFailure<GraphPatchResult>(R"({"dryRun": false, "outputPath": "/x", "references": {"a": 1},
        "summary": )" + std::string(emptySummary) + R"(, "validation": {"isValid": true, "issues": []}})"),
                HasSubstr("references.a"));
}

}  // namespace
