#include "Input/MonitorEngineLinks.h"

#include "Actions/PetalRuntime.h"
#include "Engine/GraphEngine.h"
#include "Input/GestureMonitor.h"
#include "Input/RawTouchMonitor.h"
#include "Input/RightClickHoldMonitor.h"

namespace vantrel {

void MonitorEngineLinks::attach(RightClickHoldMonitor& monitor, GraphEngine& engine)
{
    const QPointer<GraphEngine> weak(&engine);
    monitor.setGraphProvider([weak]() -> const Graph& {
        static const Graph empty("Empty");
        return weak ? weak->graph() : empty;
    });
    monitor.setDelegate(
        &engine,
        [weak](const MouseTrigger& trigger) {
            if (weak) weak->processTrigger(TriggerDescriptor(trigger), 0);
        },
        [] { PetalRuntime::shared().handleTriggerEnded(); });
    QObject::connect(&engine, &GraphEngine::graphChanged, monitor.lifetime(), [&monitor] { monitor.graphChanged(); });
}

void MonitorEngineLinks::attach(GestureMonitor& monitor, GraphEngine& engine)
{
    const QPointer<GraphEngine> weak(&engine);
    monitor.setDelegate(&engine, [weak](const GestureMessage& message) {
        if (weak) weak->processGestureMessage(message);
    });
}

void MonitorEngineLinks::attach(RawTouchMonitor& monitor, GraphEngine& engine)
{
    const QPointer<GraphEngine> weak(&engine);
    monitor.setDelegate(&engine, [weak](const GestureMessage& message) {
        if (weak) weak->processGestureMessage(message);
    });
}

}  // namespace vantrel
