#pragma once

#include "Core/Storage/NodeDefaults.h"
#include "Engine/EngineFixture.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditor.h"
#include "Support/WaitFor.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace vantrel::test {

// A live engine with an editable canvas scene of 1000 × 700 in a window of
// its own, and node defaults kept in a private settings file.
class CanvasEditorTest : public EngineTest {
protected:
    QTemporaryDir folder;
    QSettings settings{folder.filePath("defaults.conf"), QSettings::IniFormat};
    NodeDefaults defaults{settings};
    CanvasState state{scheduler};
    UndoManager undo;
    std::unique_ptr<CanvasScene> scene;
    CanvasEditor* editor = nullptr;

    void SetUp() override
    {
        engine.setUndoManager(&undo);
        scene = std::make_unique<CanvasScene>(engine, state);
        editor = new CanvasEditor(*scene, &defaults);
        scene->resize(1000, 700);
        scene->show();
        activate(scene.get());
    }

    static void activate(QWidget* window)
    {
        QApplication::setActiveWindow(window);
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::eventDeadlineMilliseconds));
    }

    NodeID add(NodeKind kind, QPointF at, bool enabled = true)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), Point{at.x(), at.y()}, enabled);
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    NodeID addTrigger(QPointF at, std::string name = "T")
    {
        return add(TriggerDefinition{KeyCombo{17, 0}, std::move(name), std::nullopt}, at);
    }
    NodeID addAction(QPointF at, std::string name = "A")
    {
        return add(ActionDefinition{OutputType::MouseClick{}, std::move(name), {}}, at);
    }
    ConnectionID connect(const NodeID& from, const NodeID& to)
    {
        Graph graph = engine.graph();
        graph.connections.emplace_back(from, to);
        const ConnectionID id = graph.connections.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
    const GraphNode& node(const NodeID& id) const
    {
        for (const auto& n : engine.graph().nodes)
            if (n.id == id) return n;
        throw std::runtime_error("no such node");
    }
    QPointF viewOf(Point model) const { return state.applyTransform(QPointF(model.x, model.y)); }
    QPointF outputPort(const NodeID& id) const
    {
        const Point p = node(id).position;
        return state.applyTransform(QPointF(p.x + 102, p.y - 20));
    }
    QPointF inputPort(const NodeID& id) const
    {
        const Point p = node(id).position;
        return state.applyTransform(QPointF(p.x - 102, p.y - 20));
    }

    void mouse(QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QMouseEvent event(type, at, scene->mapToGlobal(at), button, buttons, modifiers);
        QApplication::sendEvent(scene.get(), &event);
    }
    void press(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    }
    void moveTo(QPointF at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::LeftButton); }
    void hover(QPointF at) { mouse(QEvent::MouseMove, at, Qt::NoButton, Qt::NoButton); }
    void release(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        mouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, modifiers);
    }
    void click(QPointF at, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        press(at, modifiers);
        release(at, modifiers);
    }
    // A press, a move in steps and a release.
    void drag(QPointF from, QPointF to, int steps = 4)
    {
        press(from);
        for (int i = 1; i <= steps; ++i) moveTo(from + (to - from) * (static_cast<double>(i) / steps));
        release(to);
    }
    void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr)
    {
        QTest::keyClick(target ? target : scene.get(), key, modifiers);
    }
};

}  // namespace vantrel::test
