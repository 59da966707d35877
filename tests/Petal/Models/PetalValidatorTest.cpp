#include "Petal/Models/PetalValidator.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalFixtures.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vantrel {
void PrintTo(const PetalValidationIssue& issue, std::ostream* out)
{
    *out << PetalValidationIssue::severityName(issue.severity) << " \"" << issue.message << "\"";
}
}  // namespace vantrel

using namespace vantrel;
using test::folderEntry;
using test::leaf;

namespace {

using Severity = PetalValidationIssue::Severity;

PetalValidationIssue error(std::string message) { return {Severity::error, std::move(message)}; }
PetalValidationIssue warning(std::string message) { return {Severity::warning, std::move(message)}; }

// A valid Petal of `count` empty leaves with distinct ids.
PetalDefinition petalOf(std::int64_t count)
{
    PetalDefinition petal = PetalDefinition::empty("Valid", 1);
    petal.leaves.clear();
    for (std::int64_t i = 0; i < count; ++i) petal.leaves.push_back(leaf("Leaf " + std::to_string(i + 1), i));
    petal.layout.leafCount = count;
    return petal;
}

std::vector<PetalEntry> entries(int count)
{
    std::vector<PetalEntry> out;
    for (int i = 0; i < count; ++i) out.push_back(folderEntry("E" + std::to_string(i)));
    return out;
}

PetalLeaf splitLeaf(std::string label, PetalModule module)
{
    PetalLeaf l = leaf(std::move(label), 0, std::move(module));
    l.entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;
    return l;
}

std::string splitWarning(const std::string& label)
{
    return "Directional Split on leaf '" + label + "' requires 2\u20136 enabled entries; runtime will use scrolling.";
}

using Issues = std::vector<PetalValidationIssue>;

}  // namespace

TEST(PetalValidator, BlankNamesAreErrors)
{
    for (const char* blank : {"", "   ", " \t\n\r ", "\u00A0\u2028"}) {
        PetalDefinition petal = petalOf(1);
        petal.name = blank;
        EXPECT_EQ(PetalValidator::validate(petal), Issues{error("Petal name is required.")}) << blank;
    }
    PetalDefinition named = petalOf(1);
    named.name = "  x \n";
    EXPECT_TRUE(PetalValidator::validate(named).empty());
}

TEST(PetalValidator, LeafCountRangeAndAgreement)
{
    struct Case {
        std::int64_t declared;
        std::int64_t actual;
        Issues expected;
    };
    const std::string range = "Leaf count must be between 1 and 12.";
    const Case cases[] = {
        {0, 0, {error(range)}},
        {13, 13, {error(range)}},
        {12, 12, {}},
        {1, 1, {}},
        {6, 5, {warning("Leaf array count (5) does not match layout.leafCount (6).")}},
        {0, 1, {error(range), warning("Leaf array count (1) does not match layout.leafCount (0).")}},
        {-2, 0, {error(range), warning("Leaf array count (0) does not match layout.leafCount (-2).")}},
    };
    for (const auto& c : cases) {
        PetalDefinition petal = petalOf(c.actual);
        petal.layout.leafCount = c.declared;
        EXPECT_EQ(PetalValidator::validate(petal), c.expected) << c.declared << " / " << c.actual;
    }
}

TEST(PetalValidator, RepeatedLeafIdsGiveOneError)
{
    PetalDefinition petal = petalOf(4);
    petal.leaves[1].id = petal.leaves[0].id;
    petal.leaves[3].id = petal.leaves[0].id;
    petal.leaves[2].enabled = false;
    petal.leaves[3].enabled = false;
    EXPECT_EQ(PetalValidator::validate(petal), Issues{error("Duplicate leaf IDs detected.")});
}

TEST(PetalValidator, RepeatedEntryIdsCountOnlyOfferedEntries)
{
    PetalEntry first = folderEntry("A", false);
    PetalEntry second = folderEntry("B", false);
    second.id = first.id;

    PetalDefinition petal = petalOf(1);
    petal.leaves[0].label = "Docs";
    petal.leaves[0].module = PetalModule::FolderCollection{{first, second}, true};
    EXPECT_TRUE(PetalValidator::validate(petal).empty());

    first.enabled = second.enabled = true;
    petal.leaves[0].module = PetalModule::FolderCollection{{first, second}, true};
    EXPECT_EQ(PetalValidator::validate(petal), Issues{error("Duplicate entry IDs in leaf 'Docs'.")});

    // The same entry in two leaves is no duplicate within a leaf.
    PetalDefinition two = petalOf(2);
    two.leaves[0].module = PetalModule::SingleAction{first};
    two.leaves[1].module = PetalModule::SingleAction{first};
    EXPECT_TRUE(PetalValidator::validate(two).empty());
}

TEST(PetalValidator, DirectionalSplitNeedsTwoToSixEntries)
{
    struct Case {
        PetalModule module;
        bool warns;
    };
    auto disabledAmong = [] {
        auto list = entries(3);
        list[1].enabled = list[2].enabled = false;
        return list;
    };
    const Case cases[] = {
        {PetalModule::ActionCollection{entries(1), true}, true},
        {PetalModule::ActionCollection{entries(2), true}, false},
        {PetalModule::ActionCollection{entries(6), true}, false},
        {PetalModule::ActionCollection{entries(7), true}, true},
        {PetalModule::ActionCollection{disabledAmong(), true}, true},
        {PetalModule::SingleAction{folderEntry("one")}, true},
        {PetalModule(), true},
    };
    for (const auto& c : cases) {
        PetalDefinition petal = petalOf(1);
        petal.leaves[0] = splitLeaf("Split", c.module);
        const Issues expected = c.warns ? Issues{warning(splitWarning("Split"))} : Issues{};
        EXPECT_EQ(PetalValidator::validate(petal), expected) << c.module.entries().size();
    }
}

TEST(PetalValidator, TheSplitWarningUsesAnEnDash)
{
    PetalDefinition petal = petalOf(1);
    petal.leaves[0] = splitLeaf("X", PetalModule());
    const auto issues = PetalValidator::validate(petal);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_NE(issues[0].message.find("2\xE2\x80\x93" "6"), std::string::npos);
    EXPECT_FALSE(issues[0].isError());
}

TEST(PetalValidator, NestedPetalsWarnEnabledOrNot)
{
    PetalDefinition petal = petalOf(2);
    petal.leaves[0].label = "Inner";
    petal.leaves[0].module = PetalModule::NestedPetal{Uuid::random()};
    petal.leaves[0].enabled = false;
    petal.leaves[1] = splitLeaf("Both", PetalModule::NestedPetal{Uuid::random()});
    EXPECT_EQ(PetalValidator::validate(petal),
              (Issues{warning("Nested Petal on leaf 'Inner' is deferred until Petal 1.1."), warning(splitWarning("Both")),
                      warning("Nested Petal on leaf 'Both' is deferred until Petal 1.1.")}));
}

TEST(PetalValidator, IssuesComePetalWideFirstThenLeafByLeafInStoredOrder)
{
    // Seven entries, two of them sharing an id: both checks of the leaf fire.
    std::vector<PetalEntry> crowded = entries(5);
    crowded.push_back(folderEntry("twin"));
    crowded.push_back(crowded.back());
    PetalDefinition petal = petalOf(3);
    petal.name = " ";
    petal.layout.leafCount = 2;
    petal.leaves[2].id = petal.leaves[0].id;
    petal.leaves[0] = splitLeaf("It's <b>", PetalModule::ActionCollection{crowded, true});
    petal.leaves[0].id = petal.leaves[2].id;
    petal.leaves[0].order = 9;  // stored order counts, not ring order
    petal.leaves[1].module = PetalModule::NestedPetal{Uuid::random()};
    petal.leaves[2].entrySelectionStyle = PetalEntrySelectionStyle::directionalSplit;

    EXPECT_EQ(PetalValidator::validate(petal),
              (Issues{
                  error("Petal name is required."),
                  warning("Leaf array count (3) does not match layout.leafCount (2)."),
                  error("Duplicate leaf IDs detected."),
                  error("Duplicate entry IDs in leaf 'It's <b>'."),
                  warning(splitWarning("It's <b>")),
                  warning("Nested Petal on leaf 'Leaf 2' is deferred until Petal 1.1."),
                  warning(splitWarning("Leaf 3")),
              }));
}

TEST(PetalValidationIssue, SeverityNamesAndEquality)
{
    EXPECT_EQ(PetalValidationIssue::severityName(Severity::error), "error");
    EXPECT_EQ(PetalValidationIssue::parseSeverity("warning"), Severity::warning);
    EXPECT_EQ(PetalValidationIssue::parseSeverity("Warning"), std::nullopt);
    EXPECT_TRUE(error("x").isError());
    EXPECT_NE(error("x"), warning("x"));
    EXPECT_EQ(std::hash<PetalValidationIssue>{}(warning("x")), std::hash<PetalValidationIssue>{}(warning("x")));
}
