#include "UI/Canvas/Editing/ConnectionDrag.h"

#include "Engine/GraphEngine.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/ConnectionRules.h"
#include "UI/Canvas/PortGeometry.h"

namespace vantrel {
namespace {

const GraphNode* findNode(const Graph& graph, const NodeID& id)
{
    for (const auto& node : graph.nodes)
        if (node.id == id) return &node;
    return nullptr;
}

}  // namespace

void ConnectionDrag::start(const NodeID& from, QPointF location)
{
    CanvasState& canvas = ops_.canvas();
    canvas.setConnecting(true);
    canvas.setConnectionDragFromNodeID(from);
    canvas.setConnectionDragLocation(location);
    canvas.setHighlightedConnectionTargetNodeID(std::nullopt);
}

void ConnectionDrag::beginFromOutput(const NodeID& node)
{
    const CanvasState& canvas = ops_.canvas();
    const GraphNode* source = findNode(ops_.engine().graph(), node);
    if (!source) return;
    start(node, PortGeometry::portScreenPosition(false, QPointF(source->position.x, source->position.y),
                                                 canvas.zoom(), canvas.pan()));
}

bool ConnectionDrag::beginFromInput(const NodeID& node)
{
    const Graph& graph = ops_.engine().graph();
    const auto incoming = ConnectionRules::firstConnectionInto(graph, node);
    if (!incoming) return false;
    CanvasState& canvas = ops_.canvas();
    QPointF location = canvas.connectionDragLocation();
    const GraphNode* source = findNode(graph, incoming->fromNode);
    if (source)
        location = PortGeometry::portScreenPosition(false, QPointF(source->position.x, source->position.y),
                                                    canvas.zoom(), canvas.pan());
    start(incoming->fromNode, location);
    if (source) canvas.setConnectionToDisconnectID(incoming->id);
    return true;
}

void ConnectionDrag::beginFromCable(const ConnectionID& cable, QPointF location)
{
    const Graph& graph = ops_.engine().graph();
    for (const auto& connection : graph.connections) {
        if (connection.id != cable) continue;
        start(connection.fromNode, location);
        update(location);
        ops_.engine().setGraph(ConnectionRules::removingConnection(graph, cable));
        return;
    }
}

void ConnectionDrag::update(QPointF location)
{
    CanvasState& canvas = ops_.canvas();
    if (!canvas.isConnecting()) {
        canvas.setHighlightedConnectionTargetNodeID(std::nullopt);
        return;
    }
    canvas.setConnectionDragLocation(location);
    canvas.setHighlightedConnectionTargetNodeID(ConnectionRules::nearestConnectableInput(
        ops_.engine().graph(), canvas.connectionDragFromNodeID(), location, canvas.zoom(), canvas.pan()));
}

void ConnectionDrag::finish(QPointF location)
{
    CanvasState& canvas = ops_.canvas();
    if (!canvas.isConnecting()) return;
    canvas.setConnecting(false);
    auto result = ConnectionRules::drop(ops_.engine().graph(), canvas.connectionDragFromNodeID(),
                                        canvas.connectionToDisconnectID(), location, canvas.zoom(), canvas.pan());
    canvas.setConnectionToDisconnectID(std::nullopt);
    canvas.setConnectionDragFromNodeID(std::nullopt);
    canvas.setConnectionDragLocation(QPointF(0, 0));
    canvas.setHighlightedConnectionTargetNodeID(std::nullopt);
    if (result) ops_.engine().setGraph(std::move(*result));
}

}  // namespace vantrel
