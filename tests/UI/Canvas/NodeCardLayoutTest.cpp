#include "UI/Canvas/NodeCardLayout.h"

#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/PortGeometry.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

GraphNode actionNode(std::string name, bool enabled = true)
{
    return GraphNode(ActionDefinition{OutputType::MouseClick{}, std::move(name), {}}, Point{300, -40}, enabled);
}

TEST(NodeCardLayoutTest, PortsMeetTheCableEndsWhateverTheCardHeight)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const std::string longName =
        "A rather long action name that wraps over several lines of the card's header row, and then some more";
    for (const GraphNode& node : {actionNode("Click"), actionNode(longName), actionNode(longName, false)}) {
        const NodeCardLayout layout = NodeCardLayout::measure(node, look);
        const QPointF at(node.position.x, node.position.y);
        const QPointF topLeft = layout.topLeftFor(at);
        EXPECT_EQ(topLeft + NodeCardLayout::inputPortCentre(), at + PortGeometry::portLocalPosition(true));
        EXPECT_EQ(topLeft + NodeCardLayout::outputPortCentre(), at + PortGeometry::portLocalPosition(false));
        EXPECT_EQ(layout.size.width(), 220);
        EXPECT_TRUE(layout.hasInputPort);
        EXPECT_TRUE(layout.hasOutputPort);
    }
    const NodeCardLayout shortCard = NodeCardLayout::measure(actionNode("Click"), look);
    const NodeCardLayout tallCard = NodeCardLayout::measure(actionNode(longName), look);
    EXPECT_GT(tallCard.size.height(), shortCard.size.height());
    // The title wraps inside the card.
    EXPECT_LE(tallCard.title.origin.x() + tallCard.title.size.width(), 220 - NodeCardLayout::margin + 0.5);
}

TEST(NodeCardLayoutTest, PortsByKind)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const struct {
        NodeKind kind;
        bool input;
        bool output;
    } cases[] = {
        {TriggerDefinition{KeyCombo{}, "T", std::nullopt}, false, true},
        {CycleTriggerDefinition{KeyCombo{}, "C"}, false, true},
        {SequenceTriggerDefinition(KeyCombo{}, "S"), false, true},
        {ActionDefinition{OutputType::MouseClick{}, "A", {}}, true, true},
        {DelayDefinition(0.5, "D"), true, true},
        {LabelDefinition("Note"), false, false},
    };
    for (const auto& c : cases) {
        const NodeCardLayout layout = NodeCardLayout::measure(GraphNode(c.kind, Point{}), look);
        EXPECT_EQ(layout.hasInputPort, c.input);
        EXPECT_EQ(layout.hasOutputPort, c.output);
    }
}

TEST(NodeCardLayoutTest, LabelBlocksTakeTheSizeOfTheirTextAndAreCentredOnTheirPosition)
{
    const CanvasLook look = CanvasLook::fromTheme(ThemeConfig::defaultTheme());
    const NodeCardLayout small = NodeCardLayout::measure(GraphNode(LabelDefinition("Hi", 12), Point{0, 0}), look);
    const NodeCardLayout large =
        NodeCardLayout::measure(GraphNode(LabelDefinition("Hi there, canvas", 32), Point{0, 0}), look);
    EXPECT_TRUE(small.isLabel);
    EXPECT_GT(large.size.width(), small.size.width());
    EXPECT_GT(large.size.height(), small.size.height());
    for (const NodeCardLayout* block : {&small, &large}) {
        EXPECT_EQ(block->topLeftFor({50, 100}),
                  QPointF(50 - block->size.width() / 2, 100 - block->size.height() / 2));
        EXPECT_EQ(block->modelRect({50, 100}).center(), QPointF(50, 100));
    }
}

}  // namespace
