#include "CanvasEditorFixture.h"
#include "UI/Canvas/CablePath.h"

#include <QLineEdit>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

using Selection = std::unordered_set<NodeID>;

TEST_F(CanvasEditorTest, ClickAndShiftClickOnCards)
{
    const NodeID a = addAction({200, 200}), b = addAction({500, 200}), c = addAction({200, 450});
    const ConnectionID cable = connect(a, b);

    state.setSelectedConnectionID(cable);
    click(viewOf(node(a).position));
    EXPECT_EQ(state.selectedNodeIDs(), Selection{a});
    EXPECT_EQ(state.selectedNodeID(), a);
    EXPECT_FALSE(state.selectedConnectionID().has_value()) << "a click on a card drops the selected cable";

    click(viewOf(node(b).position), Qt::ShiftModifier);
    EXPECT_EQ(state.selectedNodeIDs(), (Selection{a, b}));
    EXPECT_EQ(state.selectedNodeID(), b);

    click(viewOf(node(c).position), Qt::ShiftModifier);
    click(viewOf(node(c).position), Qt::ShiftModifier);
    EXPECT_EQ(state.selectedNodeIDs(), (Selection{a, b}));
    EXPECT_EQ(state.selectedNodeID(), b) << "removing another node keeps the primary";

    click(viewOf(node(b).position), Qt::ShiftModifier);
    EXPECT_EQ(state.selectedNodeIDs(), Selection{a});
    EXPECT_EQ(state.selectedNodeID(), a) << "the one that remains becomes primary";

    click(viewOf(node(a).position), Qt::ShiftModifier);
    EXPECT_TRUE(state.selectedNodeIDs().empty());
    EXPECT_FALSE(state.selectedNodeID().has_value());

    click(viewOf(node(c).position));
    click({900, 650});
    EXPECT_TRUE(state.selectedNodeIDs().empty()) << "a click on empty canvas clears the selection";
}

TEST_F(CanvasEditorTest, DraggingASelectionAtHalfZoomMovesEveryMemberByTheTranslationOverTheZoom)
{
    state.assignZoom(0.5);
    state.assignPan({100, 50});
    const NodeID a = addAction({200, 200}), b = addAction({800, 200}), c = addAction({200, 900});
    state.setSelectedNodeIDs({a, b, c});
    state.setSelectedNodeID(a);
    undo.removeAllSteps();

    const QPointF start = viewOf(node(b).position);
    drag(start, start + QPointF(100, 0));
    EXPECT_EQ(node(a).position, (Point{400, 200}));
    EXPECT_EQ(node(b).position, (Point{1000, 200}));
    EXPECT_EQ(node(c).position, (Point{400, 900}));
    EXPECT_EQ(state.selectedNodeID(), a) << "the primary stays";
    EXPECT_FALSE(undo.canUndo()) << "moving makes no undo step";
}

TEST_F(CanvasEditorTest, DraggingAnUnselectedNodeMovesItAlone)
{
    const NodeID a = addAction({200, 200}), b = addAction({500, 200}), c = addAction({200, 450});
    state.setSelectedNodeIDs({a, b});
    state.setSelectedNodeID(a);
    const QPointF start = viewOf(node(c).position);
    drag(start, start + QPointF(-30, 40));
    EXPECT_EQ(node(c).position, (Point{170, 490}));
    EXPECT_EQ(node(a).position, (Point{200, 200}));
    EXPECT_EQ(state.selectedNodeIDs(), Selection{c});
    EXPECT_EQ(state.selectedNodeID(), c);
}

TEST_F(CanvasEditorTest, ADragUnderFivePointsMovesNothingAndIsAClick)
{
    const NodeID a = addAction({200, 200});
    const QPointF start = viewOf(node(a).position);
    drag(start, start + QPointF(3, 3.9));
    EXPECT_EQ(node(a).position, (Point{200, 200}));
    EXPECT_EQ(state.selectedNodeID(), a);

    drag(start, start + QPointF(3, 4));
    EXPECT_EQ(node(a).position, (Point{203, 204}));
}

TEST_F(CanvasEditorTest, DrawingAConnectionFromAnOutputToAnInput)
{
    const NodeID trigger = addTrigger({200, 200}), action = addAction({600, 300});
    undo.removeAllSteps();
    press(outputPort(trigger));
    EXPECT_TRUE(state.isConnecting());
    EXPECT_EQ(state.connectionDragFromNodeID(), trigger);
    moveTo({400, 250});
    moveTo(inputPort(action) + QPointF(8, 5));
    EXPECT_EQ(state.highlightedConnectionTargetNodeID(), action);
    release(inputPort(action) + QPointF(8, 5));

    EXPECT_FALSE(state.isConnecting());
    EXPECT_FALSE(state.highlightedConnectionTargetNodeID().has_value());
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    const GraphConnection& made = engine.graph().connections[0];
    EXPECT_EQ(made.fromNode, trigger);
    EXPECT_EQ(made.toNode, action);
    EXPECT_EQ(made.fromPort, "out");
    EXPECT_EQ(made.toPort, "in");
    EXPECT_TRUE(made.enabled);
    EXPECT_TRUE(undo.canUndo());

    // The same again adds nothing: the action would run twice per firing.
    drag(outputPort(trigger), inputPort(action));
    EXPECT_EQ(engine.graph().connections.size(), 1u);
}

TEST_F(CanvasEditorTest, ConnectionRulesThroughTheMouse)
{
    const NodeID action = addAction({200, 200});
    const NodeID trigger = addTrigger({600, 200});
    const NodeID label = add(LabelDefinition("note", 16, "note"), {200, 500});
    const NodeID other = addAction({600, 500});

    drag(outputPort(action), inputPort(action) + QPointF(0, 1));
    drag(outputPort(action), viewOf(node(trigger).position) + QPointF(-102, -20));
    drag(outputPort(action), viewOf(node(label).position) + QPointF(-102, -20));
    EXPECT_TRUE(engine.graph().connections.empty()) << "not into itself, a trigger or a label";
    EXPECT_FALSE(state.isConnecting());

    drag(outputPort(action), inputPort(other));
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(engine.graph().connections[0].toNode, other);
}

TEST_F(CanvasEditorTest, PullingAConnectionOffAnInputMovesOrRemovesIt)
{
    const NodeID trigger = addTrigger({200, 200}), first = addAction({600, 150}), second = addAction({600, 450});
    const ConnectionID id = connect(trigger, first);

    press(inputPort(first));
    EXPECT_TRUE(state.isConnecting());
    EXPECT_EQ(state.connectionToDisconnectID(), id);
    moveTo(inputPort(second) + QPointF(0, -50));
    moveTo(inputPort(second));
    release(inputPort(second));
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(engine.graph().connections[0].id, id) << "moved, not copied";
    EXPECT_EQ(engine.graph().connections[0].toNode, second);

    drag(inputPort(second), {900, 650});
    EXPECT_TRUE(engine.graph().connections.empty()) << "dropped on empty canvas";
    EXPECT_FALSE(state.connectionToDisconnectID().has_value());

    // An input with nothing coming in starts no drag.
    press(inputPort(second));
    EXPECT_FALSE(state.isConnecting());
    release(inputPort(second));
}

TEST_F(CanvasEditorTest, APlainClickOnACableSelectsItAndNeverDeletesIt)
{
    const NodeID trigger = addTrigger({100, 100}), action = addAction({500, 400});
    const ConnectionID id = connect(trigger, action);
    state.setSelectedNodeIDs({trigger});
    state.setSelectedNodeID(trigger);
    // A point on the drawn curve away from its middle.
    const QPointF s = outputPort(trigger), e = inputPort(action);
    const CablePath cable = CablePath::between(s, e);
    const double t = 0.25, u = 1 - t;
    const QPointF onCurve = u * u * u * cable.start + 3 * u * u * t * cable.control1 +
                            3 * u * t * t * cable.control2 + t * t * t * cable.end;
    click(onCurve);
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(state.selectedConnectionID(), id);
    EXPECT_FALSE(state.selectedNodeID().has_value());

    // Held and moved a little: still a click.
    press(onCurve);
    moveTo(onCurve + QPointF(2, 2));
    release(onCurve + QPointF(2, 2));
    EXPECT_EQ(engine.graph().connections.size(), 1u);
}

TEST_F(CanvasEditorTest, LiftingACablePastTheThresholdMovesOrRemovesIt)
{
    const NodeID trigger = addTrigger({100, 100}), action = addAction({500, 400}), other = addAction({500, 100});
    connect(trigger, action);
    const QPointF middle = (outputPort(trigger) + inputPort(action)) / 2;

    press(middle);
    moveTo(middle + QPointF(10, 0));
    EXPECT_TRUE(engine.graph().connections.empty()) << "lifted once past the threshold";
    EXPECT_TRUE(state.isConnecting());
    moveTo(inputPort(other));
    EXPECT_EQ(state.highlightedConnectionTargetNodeID(), other);
    release(inputPort(other));
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(engine.graph().connections[0].toNode, other);

    const QPointF newMiddle = (outputPort(trigger) + inputPort(other)) / 2;
    drag(newMiddle, {950, 650});
    EXPECT_TRUE(engine.graph().connections.empty());
}

TEST_F(CanvasEditorTest, AClickNearACablesMiddleOnEmptyCanvasSelectsItAndItStaysSelected)
{
    const NodeID trigger = addTrigger({0, 0}), action = addAction({300, 100});
    state.assignPan({200, 200});
    const ConnectionID id = connect(trigger, action);
    state.setSelectedNodeIDs({trigger});
    // The middle in model space is (150, 30); 19 units below it lies off the curve.
    click(viewOf({150, 49}));
    EXPECT_EQ(state.selectedConnectionID(), id);
    EXPECT_TRUE(state.selectedNodeIDs().empty());

    click(viewOf({150, 50.5}));
    EXPECT_FALSE(state.selectedConnectionID().has_value()) << "20 or more away: cleared, nothing selected";
}

TEST_F(CanvasEditorTest, NoCableClickAfterAPanOrADrag)
{
    const NodeID trigger = addTrigger({0, 0}), action = addAction({300, 100});
    state.assignPan({200, 200});
    connect(trigger, action);
    // A drag on empty canvas that ends near the cable's middle selects nothing.
    drag(viewOf({150, 250}), viewOf({150, 49}));
    EXPECT_FALSE(state.selectedConnectionID().has_value());

    state.setPanningWithSpacebar(true);
    click(viewOf({150, 49}));
    EXPECT_FALSE(state.selectedConnectionID().has_value());
    state.setPanningWithSpacebar(false);
}

TEST_F(CanvasEditorTest, ALabelEditedInPlaceKeepsTheTextAsTypedAndItsFontAndName)
{
    const NodeID label = add(LabelDefinition("Old", 20, "Mine"), {300, 300});
    const QPointF at = viewOf(node(label).position);
    click(at);
    EXPECT_EQ(state.selectedNodeID(), label);
    mouse(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
    release(at);
    QLineEdit* field = scene->labelEditor();
    ASSERT_NE(field, nullptr);
    field->setText(QStringLiteral("  new text "));
    QTest::keyClick(field, Qt::Key_Return);

    const auto* definition = node(label).kind.get<LabelDefinition>();
    ASSERT_NE(definition, nullptr);
    EXPECT_EQ(definition->text, "  new text ");
    EXPECT_EQ(definition->fontSize, 20);
    EXPECT_EQ(definition->name, "Mine");
    EXPECT_EQ(state.zoom(), 1.0) << "a label's double click does not fit the view";
}

TEST_F(CanvasEditorTest, ALabelTextCommitForAnotherKindChangesNothing)
{
    const NodeID action = addAction({300, 300}, "Stays");
    emit scene->labelTextCommitted(action, QStringLiteral("x"));
    EXPECT_EQ(node(action).kind.name(), "Stays");
}

}  // namespace
}  // namespace vantrel::test
