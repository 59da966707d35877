#include "UI/Canvas/Editing/CanvasEditOperations.h"

#include "Engine/GraphEngine.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasGraphEdits.h"
#include "UI/Canvas/Editing/QuickAdd.h"

namespace vantrel {

CanvasEditOperations::CanvasEditOperations(GraphEngine& engine, CanvasState& canvas, NodeDefaults& defaults)
    : engine_(engine), canvas_(canvas), defaults_(defaults)
{
}

CanvasSelection CanvasEditOperations::selection() const
{
    return {canvas_.selectedNodeID(), canvas_.selectedNodeIDs(), canvas_.selectedConnectionID()};
}

void CanvasEditOperations::setSelection(const CanvasSelection& selection)
{
    canvas_.setSelectedNodeIDs(selection.nodes);
    canvas_.setSelectedNodeID(selection.node);
    canvas_.setSelectedConnectionID(selection.connection);
}

NodeID CanvasEditOperations::addDefault(NodeKind::Type type, QPointF modelPoint)
{
    GraphNode node = QuickAdd::makeNode(type, {modelPoint.x(), modelPoint.y()}, defaults_);
    const NodeID id = node.id;
    engine_.setGraph(CanvasGraphEdits::appending(engine_.graph(), std::move(node)));
    return id;
}

void CanvasEditOperations::deleteNode(const NodeID& id)
{
    engine_.cancelSequence(id);
    engine_.setGraph(CanvasGraphEdits::removingNode(engine_.graph(), id));
    CanvasSelection::removeNode(canvas_, id);
}

void CanvasEditOperations::setLabelText(const NodeID& id, const std::string& text)
{
    if (auto graph = CanvasGraphEdits::settingLabelText(engine_.graph(), id, text)) engine_.setGraph(std::move(*graph));
}

bool CanvasEditOperations::storeSelectedAsDefault()
{
    const auto& selected = canvas_.selectedNodeID();
    if (!selected) return false;
    for (const auto& node : engine_.graph().nodes) {
        if (node.id == *selected) {
            QuickAdd::storeAsDefault(node, defaults_);
            return true;
        }
    }
    return false;
}

QPointF CanvasEditOperations::currentMouseModelPoint(QSizeF size) const
{
    std::optional<Point> pointer;
    if (const auto& location = canvas_.mouseLocationInView()) pointer = Point{location->x(), location->y()};
    const Point p = QuickAdd::pointerViewPoint(pointer, size.width(), size.height());
    return canvas_.inverseTransform(QPointF(p.x, p.y));
}

}  // namespace vantrel
