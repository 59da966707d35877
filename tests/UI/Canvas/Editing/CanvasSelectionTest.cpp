#include "UI/Canvas/Editing/CanvasSelection.h"
#include "UI/Canvas/Editing/NodeDragSession.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

const NodeID a, b, c;

struct ClickCase {
    const char* what;
    std::optional<NodeID> primary;
    std::unordered_set<NodeID> selected;
    NodeID clicked;
    bool shift;
    std::unordered_set<NodeID> expectedSelected;
    std::unordered_set<NodeID> allowedPrimaries;  // empty: none
};

TEST(CanvasSelectionTest, ClickAndShiftClickTable)
{
    const ClickCase cases[] = {
        {"plain click on nothing selected", std::nullopt, {}, a, false, {a}, {a}},
        {"plain click collapses a selection", a, {a, b, c}, b, false, {b}, {b}},
        {"shift-click on the only selected node", a, {a}, a, true, {}, {}},
        {"shift-click adds and becomes primary", a, {a}, b, true, {a, b}, {b}},
        {"shift-click removing the primary of three", a, {a, b, c}, a, true, {b, c}, {b, c}},
        {"shift-click removing another node keeps the primary", b, {a, b}, a, true, {b}, {b}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        CanvasSelection selection{test.primary, test.selected, ConnectionID()};
        selection.click(test.clicked, test.shift);
        EXPECT_EQ(selection.nodes, test.expectedSelected);
        if (test.allowedPrimaries.empty())
            EXPECT_FALSE(selection.node.has_value());
        else
            EXPECT_TRUE(selection.node && test.allowedPrimaries.contains(*selection.node));
        EXPECT_FALSE(selection.connection.has_value()) << "any click on a card drops the selected cable";
    }
}

// A node that leaves the selection (deleted from the graph) never stays drawn
// selected, and a node left selected is the primary the inspector shows.
TEST(CanvasSelectionTest, RemovingANodeTable)
{
    const ConnectionID cable;
    struct Case {
        const char* what;
        std::optional<NodeID> primary;
        std::unordered_set<NodeID> selected;
        std::unordered_set<NodeID> expectedSelected;
        std::unordered_set<NodeID> allowedPrimaries;  // empty: none
    };
    const Case cases[] = {
        {"the only selected node", a, {a}, {}, {}},
        {"the primary of two: the other one", a, {a, b}, {b}, {b}},
        {"the primary of three: one of the others", a, {a, b, c}, {b, c}, {b, c}},
        {"another node than the primary", b, {a, b}, {b}, {b}},
        {"a primary outside the set", a, {}, {}, {}},
        {"the primary, the others dropped earlier", a, {b, c}, {b, c}, {b, c}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        CanvasSelection selection{test.primary, test.selected, cable};
        selection.remove(a);
        EXPECT_EQ(selection.nodes, test.expectedSelected);
        if (test.allowedPrimaries.empty())
            EXPECT_FALSE(selection.node.has_value());
        else
            EXPECT_TRUE(selection.node && test.allowedPrimaries.contains(*selection.node));
        EXPECT_EQ(selection.connection, cable) << "the cable stays";
    }
    CanvasSelection unselected{b, {b, c}, std::nullopt};
    unselected.remove(a);
    EXPECT_EQ(unselected, (CanvasSelection{b, {b, c}, std::nullopt})) << "a node not selected changes nothing";
}

TEST(CanvasSelectionTest, SelectAllTakesEveryNodeAndOneOfThemAsPrimary)
{
    Graph graph;
    graph.nodes.emplace_back(LabelDefinition(), Point{}, true, a);
    graph.nodes.emplace_back(LabelDefinition(), Point{}, true, b);
    CanvasSelection selection{std::nullopt, {}, ConnectionID()};
    selection.selectAll(graph);
    EXPECT_EQ(selection.nodes, (std::unordered_set<NodeID>{a, b}));
    ASSERT_TRUE(selection.node.has_value());
    EXPECT_TRUE(selection.nodes.contains(*selection.node));
    EXPECT_FALSE(selection.connection.has_value());

    selection.selectAll(Graph());
    EXPECT_TRUE(selection.nodes.empty());
    EXPECT_FALSE(selection.node.has_value());
}

TEST(NodeDragSessionTest, ThresholdTable)
{
    const std::pair<Point, bool> cases[] = {
        {{0, 0}, false}, {{4.9, 0}, false}, {{3, 3.9}, false}, {{0, -5}, true}, {{3, 4}, true}, {{-100, 0}, true},
    };
    for (const auto& [translation, drags] : cases)
        EXPECT_EQ(NodeDragSession::passesThreshold(translation), drags) << translation.x << "," << translation.y;
}

Graph threeNodes()
{
    Graph graph;
    graph.nodes.emplace_back(DelayDefinition(1, "a"), Point{0, 0}, true, a);
    graph.nodes.emplace_back(DelayDefinition(1, "b"), Point{100, 50}, true, b);
    graph.nodes.emplace_back(DelayDefinition(1, "c"), Point{-40, 10}, true, c);
    return graph;
}

TEST(NodeDragSessionTest, DraggingOneOfThreeSelectedAtHalfZoomMovesAllByTwiceTheTranslation)
{
    CanvasSelection selection{a, {a, b, c}, std::nullopt};
    const NodeDragSession drag(threeNodes(), selection, b);
    EXPECT_EQ(selection.node, a) << "the primary does not change";
    const Graph moved = drag.moved(threeNodes(), {100, 0}, 0.5);
    EXPECT_EQ(moved.nodes[0].position, (Point{200, 0}));
    EXPECT_EQ(moved.nodes[1].position, (Point{300, 50}));
    EXPECT_EQ(moved.nodes[2].position, (Point{160, 10}));
}

TEST(NodeDragSessionTest, DraggingAnUnselectedNodeCollapsesTheSelectionAndMovesItAlone)
{
    CanvasSelection selection{a, {a, b}, std::nullopt};
    const NodeDragSession drag(threeNodes(), selection, c);
    EXPECT_EQ(selection.nodes, std::unordered_set<NodeID>{c});
    EXPECT_EQ(selection.node, c);
    const Graph moved = drag.moved(threeNodes(), {10, -20}, 1);
    EXPECT_EQ(moved.nodes[0].position, (Point{0, 0}));
    EXPECT_EQ(moved.nodes[2].position, (Point{-30, -10}));
}

TEST(NodeDragSessionTest, SelectedIdsWithoutANodeAreSkipped)
{
    const NodeID gone;
    CanvasSelection selection{a, {a, gone}, std::nullopt};
    const NodeDragSession drag(threeNodes(), selection, a);
    EXPECT_EQ(drag.startPositions().size(), 1u);
    EXPECT_EQ(drag.moved(threeNodes(), {5, 5}, 1).nodes.size(), 3u);
}

}  // namespace
}  // namespace vantrel::test
