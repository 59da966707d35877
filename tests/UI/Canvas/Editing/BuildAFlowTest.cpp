#include "Core/Storage/NodeDefaults.h"
#include "Engine/EngineFixture.h"
#include "Petal/Persistence/PetalStore.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "UI/Library/LibraryButton.h"
#include "UI/Library/NodeLibraryView.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QMenu>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

// A first session: an empty graph, the library beside the canvas, and only
// the mouse.
class BuildAFlowTest : public EngineTest {
protected:
    QTemporaryDir folder;
    QSettings settings{folder.filePath("defaults.conf"), QSettings::IniFormat};
    NodeDefaults defaults{settings};
    PetalStore petals;
    CanvasState state;
    UndoManager undo;
    QWidget window;
    NodeLibraryView* library = nullptr;
    CanvasScene* scene = nullptr;

    void SetUp() override
    {
        petals.setDirectoryOverride(folder.filePath("Petals"));
        engine.setUndoManager(&undo);
        auto* layout = new QHBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
        library = new NodeLibraryView(engine, {}, &window, &petals);
        library->setFixedWidth(260);
        scene = new CanvasScene(engine, state, nullptr, &window);
        new CanvasEditor(*scene, &defaults);
        layout->addWidget(library);
        layout->addWidget(scene, 1);
        window.resize(1100, 720);
        window.show();
        QApplication::setActiveWindow(&window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window, test::eventDeadlineMilliseconds));
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, at, scene->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(scene, &event);
    }
    void drag(QPointF from, QPointF to)
    {
        mouse(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int i = 1; i <= 8; ++i)
            mouse(QEvent::MouseMove, from + (to - from) * (i / 8.0), Qt::NoButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }
    void click(QPointF at)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
    void clickLibrary(const char* objectName)
    {
        auto* button = library->findChild<LibraryButton*>(QString::fromUtf8(objectName));
        ASSERT_NE(button, nullptr) << objectName;
        QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
    }
    QPointF view(Point model) const { return state.applyTransform(QPointF(model.x, model.y)); }
};

TEST_F(BuildAFlowTest, AddConnectMoveAndDeleteWithTheMouseAlone)
{
    clickLibrary("pill:Trigger");
    clickLibrary("pill:Action");
    ASSERT_EQ(engine.graph().nodes.size(), 2u);
    const NodeID trigger = engine.graph().nodes[0].id;
    const NodeID action = engine.graph().nodes[1].id;

    // Move both into the open, then connect the trigger's output to the action's input.
    drag(view({120, 200}), view({220, 260}));
    drag(view({360, 360}), view({640, 320}));
    EXPECT_EQ(engine.graph().nodes[0].position, (Point{220, 240}));
    EXPECT_EQ(engine.graph().nodes[1].position, (Point{640, 300}));
    drag(view({220 + 102, 240 - 20}), view({640 - 102, 300 - 20}));
    ASSERT_EQ(engine.graph().connections.size(), 1u);
    EXPECT_EQ(engine.graph().connections[0].fromNode, trigger);
    EXPECT_EQ(engine.graph().connections[0].toNode, action);

    clickLibrary("row:Label");
    click(view({220, 240}));
    EXPECT_EQ(state.selectedNodeID(), trigger);

    QDir().mkpath(QStringLiteral(VANTREL_TEST_ARTIFACTS));
    window.grab().save(QStringLiteral(VANTREL_TEST_ARTIFACTS "/canvas-editing-flow.png"));

    // Delete the action from the context menu: select it, right-click, choose.
    click(view({640, 300}));
    mouse(QEvent::MouseButtonPress, view({640, 300}), Qt::RightButton, Qt::RightButton);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, view({640, 300}).toPoint(),
                                scene->mapToGlobal(view({640, 300}).toPoint()));
    QApplication::sendEvent(scene, &menuEvent);
    mouse(QEvent::MouseButtonRelease, view({640, 300}), Qt::RightButton, Qt::NoButton);
    QMenu* menu = scene->findChild<QMenu*>();
    ASSERT_NE(menu, nullptr);
    QAction* remove = nullptr;
    for (QAction* a : menu->actions())
        if (a->text() == QStringLiteral("Delete Node")) remove = a;
    ASSERT_NE(remove, nullptr);
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(remove).center());

    ASSERT_EQ(engine.graph().nodes.size(), 2u);
    EXPECT_EQ(engine.graph().nodes[0].id, trigger);
    EXPECT_TRUE(engine.graph().connections.empty());
    undo.undo();
    EXPECT_EQ(engine.graph().nodes.size(), 3u) << "undo brings the action back";
}

}  // namespace
}  // namespace vantrel::test
