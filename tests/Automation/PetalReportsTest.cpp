#include "Automation/GraphAutomationService.h"
#include "Automation/PetalAutomationError.h"
#include "Automation/PetalListResult.h"
#include "Automation/PetalPatchResult.h"
#include "AutomationTestSupport.h"
#include "Petal/Models/PetalDefinition.h"

#include <gmock/gmock.h>

using namespace vantrel;
using test::read;
using test::readFailure;
using test::sameJson;
using testing::HasSubstr;

namespace {

TEST(PetalSummary, CountsEnabledLeavesAndBindings)
{
    PetalDefinition petal = PetalDefinition::empty("Desk", 6);
    petal.leaves[1].enabled = false;
    petal.leaves[4].enabled = false;
    petal.layout.leafCount = 99;  // not what the summary counts
    petal.appearance.styleName = "Lotus / Night";
    petal.appBindings.push_back({Uuid::random(), "org.gnome.Nautilus", "Files", petal.id});

    const PetalSummary summary = PetalSummary::of(petal);
    const std::string text = GraphAutomationService::encodeJSON(summary);
    EXPECT_TRUE(sameJson(text, R"({"id": ")" + petal.id.toString() + R"(", "name": "Desk", "leafCount": 4,
                                   "styleName": "Lotus / Night", "appBindingCount": 1})"));
    EXPECT_THAT(text, HasSubstr("Lotus / Night"));
    EXPECT_EQ(read<PetalSummary>(text), summary);
    for (const char* key : {"id", "name", "leafCount", "styleName", "appBindingCount"})
        EXPECT_THAT(readFailure<PetalSummary>(test::withoutKey(text, key)), HasSubstr(key));
}

TEST(PetalListResult, ListsSummariesAndTheFolder)
{
    const PetalListResult list{{{"A", "One", 6, "Spotlight Glass", 0}, {"B", "Two", 1, "Rose", 2}},
                               "/home/u/.local/share/Vantrel/Petals"};
    const std::string text = GraphAutomationService::encodeJSON(list);
    EXPECT_TRUE(sameJson(text, R"({"directory": "/home/u/.local/share/Vantrel/Petals", "petals": [
        {"id": "A", "name": "One", "leafCount": 6, "styleName": "Spotlight Glass", "appBindingCount": 0},
        {"id": "B", "name": "Two", "leafCount": 1, "styleName": "Rose", "appBindingCount": 2}]})"));
    EXPECT_EQ(read<PetalListResult>(text), list);
    EXPECT_THAT(readFailure<PetalListResult>(test::withoutKey(text, "directory")), HasSubstr("directory"));
}

TEST(PetalPatchResult, WritesReferencesAsAPlainObject)
{
    const PetalPatchResult result{false, "P", {{"leaf", "L"}, {"petal", "P"}}, {"P", "Mine", 2, "Rose", 0}};
    const std::string text = GraphAutomationService::encodeJSON(result);
    EXPECT_TRUE(sameJson(text, R"({"dryRun": false, "petalID": "P", "references": {"leaf": "L", "petal": "P"},
        "summary": {"id": "P", "name": "Mine", "leafCount": 2, "styleName": "Rose", "appBindingCount": 0}})"));
    EXPECT_EQ(read<PetalPatchResult>(text), result);
    for (const char* key : {"dryRun", "petalID", "references", "summary"})
        EXPECT_THAT(readFailure<PetalPatchResult>(test::withoutKey(text, key)), HasSubstr(key));
    EXPECT_TRUE(sameJson(GraphAutomationService::encodeJSON(PetalPatchResult{true, "P", {}, result.summary}),
                         R"({"dryRun": true, "petalID": "P", "references": {}, "summary": {"id": "P", "name": "Mine",
                             "leafCount": 2, "styleName": "Rose", "appBindingCount": 0}})"));
}

TEST(PetalAutomationError, EachCaseReadsAsItsText)
{
    const std::pair<PetalAutomationError, std::string> cases[] = {
        {PetalAutomationError::unsupportedPatchVersion(2), "Unsupported petal patch version 2."},
        {PetalAutomationError::invalidPatch("Patch produced no petal."), "Invalid petal patch: Patch produced no petal."},
        {PetalAutomationError::invalidReference("Tools"), "No petal object matches reference 'Tools'."},
        {PetalAutomationError::petalNotFound("Desk"), "Petal not found: Desk"},
        {PetalAutomationError::validationFailed({"Petal name is required.", "Leaf count must be between 1 and 12."}),
         "Petal validation failed: Petal name is required.; Leaf count must be between 1 and 12."},
        {PetalAutomationError::validationFailed({}), "Petal validation failed: "},
    };
    for (const auto& [error, text] : cases) {
        EXPECT_EQ(std::string(error.what()), text);
        EXPECT_EQ(error.errorDescription(), text);
    }
    EXPECT_EQ(PetalAutomationError::unsupportedPatchVersion(-3).version(), -3);
    EXPECT_EQ(PetalAutomationError::validationFailed({"a"}).messages().size(), 1u);
}

}  // namespace
