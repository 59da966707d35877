#pragma once

#include "Engine/ActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Support/ManualScheduler.h"
#include "UI/Canvas/CanvasState.h"

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>

namespace vantrel::test {

class IdleActionRunner : public ActionRunner {
public:
    Outcome run(const ActionDefinition&, std::uint8_t, std::optional<double>) override { return Outcome::performed; }
};

// An editing engine on virtual time, with its canvas state.
struct CanvasWorld {
    ManualScheduler scheduler;
    IdleActionRunner actions;
    GraphEngine engine{false, services()};
    CanvasState state{scheduler};

    GraphEngineServices services()
    {
        GraphEngineServices s;
        s.scheduler = &scheduler;
        s.actions = &actions;
        s.probePermissions = [] { return std::set<SystemPermissionIssue>{}; };
        return s;
    }

    NodeID add(NodeKind kind, QPointF at, bool enabled = true)
    {
        Graph graph = engine.graph();
        graph.nodes.emplace_back(std::move(kind), Point{at.x(), at.y()}, enabled);
        const NodeID id = graph.nodes.back().id;
        engine.setGraph(std::move(graph));
        return id;
    }
};

// A wheel event as the window system delivers it to the widget under the pointer.
inline bool sendWheel(QWidget* target, QPointF at, QPoint angleDelta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), angleDelta, Qt::NoButton, modifiers, Qt::NoScrollPhase,
                      false);
    event.setAccepted(false);
    QApplication::sendEvent(target, &event);
    return event.isAccepted();
}

}  // namespace vantrel::test
