#include "Core/ModifierFlags.h"
#include "Support/RenderToPng.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Inspector/InspectorSectionStack.h"
#include "UI/Inspector/InspectorSectionView.h"
#include "UI/Inspector/InspectorView.h"
#include "UI/Main/ContentView.h"
#include "UI/Main/ShellFixture.h"
#include "Support/WaitFor.h"

#include <QMouseEvent>
#include <QTest>

namespace vantrel::test {
namespace {

namespace M = ModifierFlags;

// The main window with a small flow, rendered with nothing, two nodes and
// one trigger node selected; the pictures are kept for people to look at.
class InspectorScreenshotTest : public ShellFixture {
protected:
    void SetUp() override
    {
        ShellFixture::SetUp();
        Graph graph("Live Set");
        auto add = [&graph](NodeKind kind, double x, double y) {
            graph.nodes.emplace_back(std::move(kind), Point{x, y});
            return graph.nodes.back().id;
        };
        kick = add(TriggerDefinition{MidiDescriptor{0, 0x99, 36}, "Kick Pad", std::nullopt}, 150, 110);
        const NodeID play = add(ActionDefinition{OutputType::Key{KeyCombo{49, 0}}, "Play / Pause", {}}, 500, 110);
        hold = add(TriggerDefinition{MouseTrigger{1, M::option, 0.7}, "Hold for Menu", std::nullopt}, 150, 260);
        const NodeID wait = add(DelayDefinition(0.25, "Short Pause"), 500, 260);
        save = add(TriggerDefinition{KeyCombo{1, M::command | M::shift}, "Save All", std::nullopt}, 150, 410);
        const NodeID folder = add(ActionDefinition{OutputType::OpenFinderPath{"~/Downloads"}, "Downloads", {}}, 500, 410);
        graph.connections.emplace_back(kick, play);
        graph.connections.emplace_back(hold, wait);
        graph.connections.emplace_back(wait, folder);
        graph.connections.emplace_back(save, folder);
        engine->setGraph(std::move(graph));

        view = std::make_unique<ContentView>(*engine, *updates, scheduler, PermissionActions{}, nullptr);
        view->resize(1280, 800);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get(), test::eventDeadlineMilliseconds));
    }

    void selectOnly(std::unordered_set<NodeID> ids, std::optional<NodeID> primary)
    {
        view->canvas().setSelectedNodeIDs(std::move(ids));
        view->canvas().setSelectedNodeID(primary);
        QTest::qWait(50);  // the deferred editor, then a paint
    }

    NodeID kick, hold, save;
    std::unique_ptr<ContentView> view;
};

TEST_F(InspectorScreenshotTest, NothingSelected)
{
    selectOnly({}, std::nullopt);
    EXPECT_EQ(view->inspector()->shown(), InspectorSelection::Kind::nothing);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-nothing-selected")).isNull());
}

TEST_F(InspectorScreenshotTest, TwoNodesSelected)
{
    selectOnly({kick, save}, kick);
    EXPECT_EQ(view->inspector()->shown(), InspectorSelection::Kind::multiple);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-two-selected")).isNull());
}

TEST_F(InspectorScreenshotTest, ATriggerNodeSelected)
{
    selectOnly({hold}, hold);
    EXPECT_EQ(view->inspector()->shown(), InspectorSelection::Kind::node);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-trigger-selected")).isNull());
    // The README's picture of the main window: the MIDI trigger selected.
    selectOnly({kick}, kick);
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("main-window")).isNull());
}

TEST_F(InspectorScreenshotTest, ACardBeingDragged)
{
    selectOnly({hold}, hold);
    QWidget* card = view->inspector()->sections()->card(InspectorSection::basic);
    const QPointF local(40, 8), global = card->mapToGlobal(local);
    auto send = [card](QEvent::Type type, QPointF at, QPointF globalAt, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, globalAt, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(card, &event);
    };
    send(QEvent::MouseButtonPress, local, global, Qt::LeftButton);
    for (double dy : {30.0, 80.0, 130.0})
        send(QEvent::MouseMove, local + QPointF(0, dy), global + QPointF(0, dy), Qt::LeftButton);
    QTest::qWait(400);  // the other cards glide to their places
    EXPECT_FALSE(renderToPng(*view, QStringLiteral("inspector-card-dragged")).isNull());
    send(QEvent::MouseButtonRelease, local, global + QPointF(0, 130), Qt::NoButton);
    EXPECT_EQ(view->inspector()->sectionOrder().front(), InspectorSection::properties);
}

}  // namespace
}  // namespace vantrel::test
