#include "UI/Canvas/CanvasScene.h"

#include "CanvasFixture.h"
#include "UI/Canvas/FitAllTrigger.h"
#include "UI/Canvas/NodeCanvasView.h"
#include "UI/Theme/ThemeManager.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QCursor>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace vantrel;
using namespace vantrel::test;

namespace {

// Counts the wheel events that reach it.
class WheelCounter : public QWidget {
public:
    using QWidget::QWidget;
    int wheels = 0;

protected:
    void wheelEvent(QWheelEvent* event) override
    {
        ++wheels;
        event->accept();
    }
};

// A window with a side panel (0...100) beside the canvas (100...600) × 400.
class CanvasSceneTest : public ::testing::Test {
protected:
    CanvasWorld world;
    QWidget window;
    WheelCounter* panel = new WheelCounter(&window);
    NodeCanvasView* view = new NodeCanvasView(world.engine, world.state, nullptr, &window);
    CanvasScene* scene = &view->scene();

    void SetUp() override
    {
        window.resize(600, 400);
        panel->setGeometry(0, 0, 100, 400);
        view->setGeometry(100, 0, 500, 400);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, test::eventDeadlineMilliseconds));
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr)
    {
        target = target ? target : scene;
        QMouseEvent event(type, at, target->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(target, &event);
    }
    void press(QPointF at, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
               QWidget* target = nullptr)
    {
        mouse(QEvent::MouseButtonPress, at, button, button, modifiers, target);
    }
    void move(QPointF at, Qt::MouseButtons buttons = Qt::NoButton)
    {
        mouse(QEvent::MouseMove, at, Qt::NoButton, buttons);
    }
    void release(QPointF at, Qt::MouseButton button = Qt::LeftButton)
    {
        mouse(QEvent::MouseButtonRelease, at, button, Qt::NoButton);
    }
    void click(QPointF at)
    {
        press(at);
        release(at);
    }
    NodeID addAction(QPointF at)
    {
        return world.add(ActionDefinition{OutputType::MouseClick{}, "Click", {}}, at);
    }
};

TEST_F(CanvasSceneTest, CtrlWheelKeepsTheModelPointUnderThePointer)
{
    const struct {
        QPointF pointer;
        int delta;
    } steps[] = {{{250, 200}, -120}, {{10, 390}, -240}, {{499, 0}, 120}, {{123, 321}, 360}, {{400, 50}, -600}};
    world.state.setPan(QPointF(-40, 25));
    for (const auto& s : steps) {
        const QPointF before = world.state.inverseTransform(s.pointer);
        const double zoom = world.state.zoom();
        EXPECT_TRUE(sendWheel(scene, s.pointer, QPoint(0, s.delta), Qt::ControlModifier));
        EXPECT_DOUBLE_EQ(world.state.zoom(), std::clamp(zoom * (1 - 0.0005 * s.delta), 0.3, 1.5));
        const QPointF after = world.state.inverseTransform(s.pointer);
        EXPECT_NEAR(after.x(), before.x(), 1e-9);
        EXPECT_NEAR(after.y(), before.y(), 1e-9);
    }
}

TEST_F(CanvasSceneTest, CtrlWheelZoomStopsAtItsBounds)
{
    const QPointF pointer(200, 150);
    for (int i = 0; i < 40; ++i) sendWheel(scene, pointer, QPoint(0, -120), Qt::ControlModifier);
    EXPECT_EQ(world.state.zoom(), 1.5);
    const QPointF panAtTop = world.state.pan();
    sendWheel(scene, pointer, QPoint(0, -120), Qt::ControlModifier);
    EXPECT_EQ(world.state.zoom(), 1.5);
    EXPECT_EQ(world.state.pan(), panAtTop);

    for (int i = 0; i < 80; ++i) sendWheel(scene, pointer, QPoint(0, 120), Qt::ControlModifier);
    EXPECT_EQ(world.state.zoom(), 0.3);
    const QPointF panAtBottom = world.state.pan();
    sendWheel(scene, pointer, QPoint(0, 480), Qt::ControlModifier);
    EXPECT_EQ(world.state.zoom(), 0.3);
    EXPECT_EQ(world.state.pan(), panAtBottom);
}

TEST_F(CanvasSceneTest, PlainWheelPansByAThirdOfTheDelta)
{
    EXPECT_TRUE(sendWheel(scene, {50, 50}, QPoint(120, -240)));
    EXPECT_EQ(world.state.pan(), QPointF(36, -72));
    EXPECT_EQ(world.state.zoom(), 1.0);
}

TEST_F(CanvasSceneTest, WheelOverAWidgetInsideTheCanvasIsSwallowed)
{
    auto* inner = new WheelCounter(scene);
    inner->setGeometry(20, 20, 100, 50);
    inner->show();
    sendWheel(inner, {10, 10}, QPoint(0, 120));
    EXPECT_EQ(inner->wheels, 0);
    EXPECT_EQ(world.state.pan(), QPointF(0, 36));
}

TEST_F(CanvasSceneTest, WheelOutsideTheCanvasPassesOn)
{
    sendWheel(panel, {50, 200}, QPoint(0, 120), Qt::ControlModifier);
    EXPECT_EQ(panel->wheels, 1);
    EXPECT_EQ(world.state.zoom(), 1.0);
    EXPECT_EQ(world.state.pan(), QPointF(0, 0));

    // Another window of the application.
    WheelCounter other;
    other.resize(600, 400);
    other.show();
    sendWheel(&other, {300, 200}, QPoint(0, 120));
    EXPECT_EQ(other.wheels, 1);
    EXPECT_EQ(world.state.pan(), QPointF(0, 0));
}

TEST_F(CanvasSceneTest, WheelsReachOtherWidgetsOnceTheCanvasIsGone)
{
    delete view;
    auto* under = new WheelCounter(&window);
    under->setGeometry(100, 0, 500, 400);
    under->show();
    sendWheel(under, {100, 100}, QPoint(0, 120));
    EXPECT_EQ(under->wheels, 1);
}

TEST_F(CanvasSceneTest, SecondaryClicksRecordTheirLocation)
{
    const struct {
        Qt::MouseButton button;
        Qt::KeyboardModifiers modifiers;
        bool recorded;
    } cases[] = {
        {Qt::RightButton, Qt::NoModifier, true},       {Qt::MiddleButton, Qt::NoModifier, true},
        {Qt::ExtraButton1, Qt::NoModifier, true},      {Qt::LeftButton, Qt::MetaModifier, true},
        {Qt::LeftButton, Qt::MetaModifier | Qt::ShiftModifier, true},
        {Qt::LeftButton, Qt::NoModifier, false},       {Qt::LeftButton, Qt::ShiftModifier, false},
        {Qt::LeftButton, Qt::AltModifier, false},      {Qt::LeftButton, Qt::ControlModifier, false},
    };
    for (const auto& c : cases) {
        world.state.setLastContextMenuLocation(std::nullopt);
        press({30, 390}, c.button, c.modifiers);
        release({30, 390}, c.button);
        EXPECT_EQ(world.state.lastContextMenuLocation().has_value(), c.recorded) << c.button;
        if (c.recorded) {
            EXPECT_EQ(*world.state.lastContextMenuLocation(), QPointF(30, 390));
        }
    }
    // Outside the canvas in the same window.
    world.state.setLastContextMenuLocation(std::nullopt);
    press({50, 50}, Qt::RightButton, Qt::NoModifier, panel);
    EXPECT_FALSE(world.state.lastContextMenuLocation());
}

TEST_F(CanvasSceneTest, PointerMovesAreRecordedInViewSpace)
{
    EXPECT_FALSE(world.state.mouseLocationInView());
    move({40, 10});
    EXPECT_EQ(world.state.mouseLocationInView(), QPointF(40, 10));
}

TEST_F(CanvasSceneTest, DoubleClickFitsTheGraphIntoView)
{
    addAction({0, 0});
    mouse(QEvent::MouseButtonDblClick, {250, 200}, Qt::LeftButton, Qt::LeftButton);
    // 500 × 400 view: scale min(340 / 220, 240 / 70) = 1.545 is held at 1.5.
    EXPECT_TRUE(QTest::qWaitFor([&] { return world.state.zoom() == 1.5 && world.state.pan() == QPointF(250, 200); },
                                test::eventDeadlineMilliseconds));
}

TEST_F(CanvasSceneTest, ASpringOfTheViewTakesOverFromAFitUnderWay)
{
    addAction({0, 0});
    scene->fitAll();  // 0.3 s towards zoom 1.5 and pan (250, 200)
    world.state.springView(0.5, QPointF(-10, 20), CanvasState::toolbarSpring);
    world.scheduler.advance(1);
    EXPECT_EQ(world.state.zoom(), 0.5);
    EXPECT_EQ(world.state.pan(), QPointF(-10, 20));
    // Had the fit gone on, it would have written its end by now.
    QTest::qWait(CanvasScene::fitAllMilliseconds + 200);
    EXPECT_EQ(world.state.zoom(), 0.5);
    EXPECT_EQ(world.state.pan(), QPointF(-10, 20));
}

TEST_F(CanvasSceneTest, FitAllOnAnEmptyGraphReturnsToTheInitialView)
{
    world.state.setZoom(0.4);
    world.state.setPan({300, -20});
    scene->fitAll(false);
    EXPECT_EQ(world.state.zoom(), 1.0);
    EXPECT_EQ(world.state.pan(), QPointF(0, 0));
}

TEST_F(CanvasSceneTest, EveryChangeOfTheTriggerFitsAll)
{
    FitAllTrigger trigger;
    CanvasWorld other;
    other.add(DelayDefinition(0.5, "D"), {0, 0});
    NodeCanvasView second(other.engine, other.state, &trigger);
    second.resize(1000, 800);
    second.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&second, test::eventDeadlineMilliseconds));
    trigger.setValue(true);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.state.zoom() == 1.5; }, test::eventDeadlineMilliseconds));
    other.state.setZoom(1.0);
    trigger.setValue(false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return other.state.zoom() == 1.5; }, test::eventDeadlineMilliseconds));
    EXPECT_EQ(other.state.pan(), QPointF(500, 400));
    // The first window's state was never touched.
    EXPECT_EQ(world.state.zoom(), 1.0);
}

TEST_F(CanvasSceneTest, AClickOnEmptyCanvasClearsTheSelection)
{
    const NodeID node = addAction({250, 200});
    world.state.setSelectedNodeID(node);
    world.state.setSelectedNodeIDs({node});
    world.state.setSelectedConnectionID(ConnectionID());

    QSignalSpy cardClicks(scene, &CanvasScene::nodeCardClicked);
    click({250, 220});  // on the card
    EXPECT_EQ(cardClicks.count(), 1);
    EXPECT_TRUE(world.state.selectedNodeID());

    click({20, 380});
    EXPECT_FALSE(world.state.selectedNodeID());
    EXPECT_TRUE(world.state.selectedNodeIDs().empty());
    EXPECT_FALSE(world.state.selectedConnectionID());
}

TEST_F(CanvasSceneTest, SpaceBarDragPans)
{
    world.state.setPanningWithSpacebar(true);
    press({100, 100});
    move({130, 120}, Qt::LeftButton);
    move({125, 150}, Qt::LeftButton);
    release({125, 150});
    EXPECT_EQ(world.state.pan(), QPointF(25, 50));

    // A drag that begins without the space bar jumps by the way already travelled.
    world.state.setPanningWithSpacebar(false);
    press({200, 200});
    move({210, 200}, Qt::LeftButton);
    EXPECT_EQ(world.state.pan(), QPointF(25, 50));
    world.state.setPanningWithSpacebar(true);
    move({220, 205}, Qt::LeftButton);
    release({220, 205});
    EXPECT_EQ(world.state.pan(), QPointF(45, 55));
}

TEST_F(CanvasSceneTest, WhileAGestureIsLearnedOnlyTheWheelNavigates)
{
    world.engine.setLearnGestureCallback([](const GestureMessage&) {});
    world.state.setPanningWithSpacebar(true);
    press({100, 100});
    move({150, 100}, Qt::LeftButton);
    release({150, 100});
    EXPECT_EQ(world.state.pan(), QPointF(0, 0));
    sendWheel(scene, {0, 0}, QPoint(0, -120), Qt::ControlModifier);
    EXPECT_GT(world.state.zoom(), 1.0);
}

TEST_F(CanvasSceneTest, TouchpadPinchesOfTheGestureSourceZoomTheCanvasUnderThePointer)
{
    using Phase = TouchpadPinchFeed::Phase;
    TouchpadPinchFeed& feed = TouchpadPinchFeed::shared();
    const auto pinch = [&](double change) {
        feed.publish(Phase::began, 0);
        feed.publish(Phase::changed, change);
        feed.publish(Phase::ended, 0);
    };
    world.state.assignPan({100, -50});

    // The pointer over another part of the window: the canvas stays.
    QCursor::setPos(window.mapToGlobal(QPoint(50, 200)));
    pinch(0.2);
    EXPECT_EQ(world.state.zoom(), 1.0);

    // Over the canvas: spreading the fingers by 0.2 zooms by 1.1, the view's
    // top-left corner staying on the same model point.
    QCursor::setPos(scene->mapToGlobal(QPoint(200, 200)));
    pinch(0.2);
    EXPECT_DOUBLE_EQ(world.state.zoom(), 1.1);
    EXPECT_NEAR(world.state.pan().x(), 110, 1e-9);
    EXPECT_NEAR(world.state.pan().y(), -55, 1e-9);

    // While a gesture is learned, pinching does not zoom.
    world.engine.setLearnGestureCallback([](const GestureMessage&) {});
    pinch(0.2);
    EXPECT_DOUBLE_EQ(world.state.zoom(), 1.1);
    world.engine.setLearnGestureCallback(nullptr);

    // Once the display server delivers pinches itself, the source's copies
    // are left alone: one pinch never zooms twice.
    QNativeGestureEvent native(Qt::BeginNativeGesture, QPointingDevice::primaryPointingDevice(), 2, QPointF(200, 200),
                               QPointF(200, 200), scene->mapToGlobal(QPointF(200, 200)), 0, QPointF());
    QApplication::sendEvent(scene, &native);
    pinch(0.2);
    EXPECT_DOUBLE_EQ(world.state.zoom(), 1.1);
}

TEST_F(CanvasSceneTest, DoubleClickingALabelEditsItsTextInPlace)
{
    const NodeID label = world.add(LabelDefinition("Drums", 16), {250, 200});
    QSignalSpy commits(scene, &CanvasScene::labelTextCommitted);
    mouse(QEvent::MouseButtonDblClick, {250, 180}, Qt::LeftButton, Qt::LeftButton);
    QLineEdit* editor = scene->labelEditor();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->text(), QStringLiteral("Drums"));
    EXPECT_EQ(editor->placeholderText(), QStringLiteral("Label"));
    EXPECT_EQ(world.state.zoom(), 1.0);  // no fit-all
    editor->clear();
    QTest::keyClick(editor, Qt::Key_Return);
    ASSERT_EQ(commits.count(), 1);
    EXPECT_EQ(commits.at(0).at(0).value<NodeID>(), label);
    EXPECT_EQ(commits.at(0).at(1).toString(), QString());
    EXPECT_EQ(scene->labelEditor(), nullptr);
}

TEST_F(CanvasSceneTest, AnotherColourThemeRestylesTheCanvasAtOnce)
{
    addAction({250, 200});
    ThemeManager& themes = ThemeManager::shared();
    const ThemeConfig before = themes.currentTheme();
    const QImage first = scene->grab().toImage();
    ThemeConfig other = ThemeConfig::themes().at(3);
    ASSERT_NE(other.colors.accent, before.colors.accent);
    themes.setCurrentTheme(other);
    const QImage second = scene->grab().toImage();
    themes.setCurrentTheme(before);
    EXPECT_NE(first.pixel(5, 5), second.pixel(5, 5));        // backdrop
    EXPECT_NE(first.pixel(250, 180), second.pixel(250, 180));  // card
}

TEST_F(CanvasSceneTest, ACableBetweenNodesAtTheSameHeightIsDrawn)
{
    // Level ends (snapping makes them common) give the cable a flat box.
    const NodeID a = world.add(TriggerDefinition{KeyCombo{}, "A", std::nullopt}, {120, 200});
    const NodeID b = world.add(ActionDefinition{OutputType::MouseClick{}, "B", {}}, {420, 200});
    const QImage without = scene->grab().toImage();
    Graph graph = world.engine.graph();
    graph.connections.emplace_back(a, b);
    world.engine.setGraph(graph);
    const QImage with = scene->grab().toImage();
    const QPoint midway((120 + 102 + 420 - 102) / 2, 200 - 20);  // between the two ports
    EXPECT_NE(without.pixel(midway), with.pixel(midway));
}

TEST_F(CanvasSceneTest, PortsAndCardsAreFoundAtTheirDrawnPlaces)
{
    world.state.setZoom(0.5);
    world.state.setPan({100, 50});
    const NodeID node = addAction({200, 100});
    // Input port at (149, 90), output port at (251, 90); hit radius 10.
    const auto input = scene->portAt({159, 90});
    ASSERT_TRUE(input);
    EXPECT_EQ(input->node, node);
    EXPECT_TRUE(input->isInput);
    const auto output = scene->portAt({251, 80});
    ASSERT_TRUE(output);
    EXPECT_FALSE(output->isInput);
    EXPECT_FALSE(scene->portAt({160.01, 90}));
    EXPECT_EQ(scene->cardAt({200, 100}), node);  // top edge at view y 82.5
    EXPECT_FALSE(scene->cardAt({200, 80}));

    // A label block stands centred on its position, as far above it as below.
    world.state.setZoom(1);
    world.state.setPan({0, 0});
    const NodeID label = world.add(LabelDefinition("Section", 32), {250, 250});
    int top = -1, bottom = -1;
    for (int y = 100; y < 400; ++y)
        if (scene->cardAt({250, static_cast<double>(y)}) == label) {
            if (top < 0) top = y;
            bottom = y;
        }
    ASSERT_GE(top, 0);
    EXPECT_NEAR((top + bottom) / 2.0, 250, 1);
    EXPECT_GT(bottom - 250, 20) << "a large label reaches well below its position";
}

}  // namespace
