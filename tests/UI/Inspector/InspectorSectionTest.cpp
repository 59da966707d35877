#include "UI/Inspector/InspectorSection.h"
#include "UI/Inspector/ReorderableSection.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>
#include <vector>

namespace vantrel {
namespace {

using enum InspectorSection;
using Move = std::optional<std::pair<int, int>>;

TEST(InspectorSection, RawValuesAreTheExactTitles)
{
    EXPECT_EQ(InspectorSections::fromRawValue("Properties"), properties);
    EXPECT_EQ(InspectorSections::fromRawValue("Basic"), basic);
    EXPECT_EQ(InspectorSections::fromRawValue("properties"), std::nullopt);
    EXPECT_EQ(InspectorSections::fromRawValue(""), std::nullopt);
    EXPECT_EQ(InspectorSections::fromRawValue("Actions "), std::nullopt);
    const std::vector<InspectorSection> all(InspectorSections::allCases().begin(), InspectorSections::allCases().end());
    EXPECT_EQ(all, (std::vector{basic, properties, actions}));
    for (InspectorSection s : all) EXPECT_EQ(InspectorSections::fromRawValue(InspectorSections::rawValue(s)), s);
}

TEST(InspectorSection, MovingPutsTheSectionBeforeTheOneThatStoodAtTheOffset)
{
    struct Case {
        int from, to;
        std::vector<InspectorSection> expected;
    };
    const Case cases[] = {
        {0, 2, {properties, basic, actions}}, {2, 0, {actions, basic, properties}},
        {1, 3, {basic, actions, properties}}, {2, 1, {basic, actions, properties}},
        {0, 3, {properties, actions, basic}}, {0, 1, {basic, properties, actions}},
        {1, 1, {basic, properties, actions}}, {3, 0, {basic, properties, actions}},
        {0, 4, {basic, properties, actions}}, {-1, 0, {basic, properties, actions}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(InspectorSections::moving({basic, properties, actions}, c.from, c.to), c.expected)
            << c.from << " -> " << c.to;
}

TEST(ReorderableSection, EveryHundredPointsOfTravelIsOnePlace)
{
    struct Case {
        const char* name;
        int start, index, total;
        double translation;
        Move expected;
    };
    const Case cases[] = {
        // The top card of three.
        {"99 down", 0, 0, 3, 99, std::nullopt},
        {"100 down", 0, 0, 3, 100, std::pair(0, 2)},
        {"250 down", 0, 0, 3, 250, std::pair(0, 3)},
        {"350 down stops at the bottom", 0, 0, 3, 350, std::pair(0, 3)},
        {"100 up stops at the top", 0, 0, 3, -100, std::nullopt},
        // The bottom card of three.
        {"bottom 100 up", 2, 2, 3, -100, std::pair(2, 1)},
        {"bottom 160 up", 2, 2, 3, -160, std::pair(2, 1)},
        {"bottom 200 up", 2, 2, 3, -200, std::pair(2, 0)},
        {"bottom 100 down", 2, 2, 3, 100, std::nullopt},
        {"one card", 0, 0, 1, 500, std::nullopt},
        {"no cards", 0, 0, 0, 500, std::nullopt},
        // Later events of one drag count from where it began: a card that has
        // moved one step down stays there until the travel asks for more.
        {"moved, same travel", 0, 1, 3, 100, std::nullopt},
        {"moved, 199 down", 0, 1, 3, 199, std::nullopt},
        {"moved, 200 down", 0, 1, 3, 200, std::pair(1, 3)},
        {"moved, back above its start", 0, 2, 3, 50, std::pair(2, 0)},
        {"moved up, back down to its start", 2, 0, 3, -40, std::pair(0, 3)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReorderableSection::move(c.start, c.index, c.total, c.translation), c.expected) << c.name;
}

TEST(ReorderableSection, AOneStepDragOfTheTopCardEndsOneStepDown)
{
    // A drag reports a change at every pointer move; following the moves it
    // asks for, the card ends where the travel points, not at the bottom.
    std::vector<InspectorSection> order{basic, properties, actions};
    int index = 0;
    for (double travel : {20.0, 60.0, 100.0, 110.0, 130.0, 150.0, 140.0}) {
        if (const Move move = ReorderableSection::move(0, index, 3, travel)) {
            order = InspectorSections::moving(order, move->first, move->second);
            index = move->second > move->first ? move->second - 1 : move->second;
        }
    }
    EXPECT_EQ(order, (std::vector{properties, basic, actions}));
}

}  // namespace
}  // namespace vantrel
