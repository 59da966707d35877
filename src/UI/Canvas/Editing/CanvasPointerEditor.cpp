#include "UI/Canvas/Editing/CanvasPointerEditor.h"

#include "Engine/GraphEngine.h"
#include "UI/Canvas/CanvasScene.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/Editing/CanvasEditOperations.h"
#include "UI/Canvas/Editing/ConnectionRules.h"

#include <QMouseEvent>

namespace vantrel {
namespace {

bool isLabel(const Graph& graph, const NodeID& id)
{
    for (const auto& node : graph.nodes)
        if (node.id == id) return node.kind.type() == NodeKind::Type::label;
    return false;
}

}  // namespace

CanvasPointerEditor::CanvasPointerEditor(CanvasScene& scene, CanvasEditOperations& operations,
                                         std::function<void(QPointF)> openMenu)
    : QObject(&scene), scene_(scene), ops_(operations), connections_(operations), openMenu_(std::move(openMenu))
{
    scene_.installEventFilter(this);
}

bool CanvasPointerEditor::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != &scene_) return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return press(static_cast<QMouseEvent&>(*event));
    case QEvent::MouseMove:
        move(static_cast<QMouseEvent&>(*event));
        return false;  // the scene still tracks the pointer
    case QEvent::MouseButtonRelease:
        return release(static_cast<QMouseEvent&>(*event));
    default:
        return false;
    }
}

bool CanvasPointerEditor::press(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton) return false;
    const CanvasState& canvas = ops_.canvas();
    const QPointF at = event.position();
    if (event.modifiers().testFlag(Qt::MetaModifier)) {
        if (openMenu_) openMenu_(event.globalPosition());
        return true;
    }
    if (canvas.isPanningWithSpacebar()) return false;

    Press p;
    p.start = at;
    p.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    if (const auto port = scene_.portAt(at)) {
        p.node = port->node;
        p.target = port->isInput ? Target::input : Target::output;
        if (p.target == Target::output)
            connections_.beginFromOutput(p.node);
        else if (!connections_.beginFromInput(p.node))
            p.target = Target::none;  // nothing to pull off: the press does nothing
    } else if (const auto card = scene_.cardAt(at)) {
        // A label's second click is the scene's (its text is edited there).
        if (event.type() == QEvent::MouseButtonDblClick && isLabel(ops_.engine().graph(), *card)) return false;
        p.node = *card;
        p.target = Target::card;
    } else if (const auto cable =
                   ConnectionRules::cableUnder(ops_.engine().graph(), at, canvas.zoom(), canvas.pan())) {
        p.cable = *cable;
        p.target = Target::cable;
    } else {
        p.target = Target::background;
        p.moved = event.type() == QEvent::MouseButtonDblClick;  // a double click fits; it clicks no cable
    }
    // A double click's second press repeats the first for the editor; on
    // empty canvas the scene fits the graph into view.
    press_ = p;
    if (p.target == Target::background) return false;
    event.accept();
    return true;
}

void CanvasPointerEditor::move(QMouseEvent& event)
{
    if (!press_ || !(event.buttons() & Qt::LeftButton)) return;
    Press& p = *press_;
    const QPointF at = event.position();
    const QPointF translation = at - p.start;
    const bool beyond = NodeDragSession::passesThreshold({translation.x(), translation.y()});
    CanvasState& canvas = ops_.canvas();

    switch (p.target) {
    case Target::output:
    case Target::input:
        connections_.update(at);
        break;
    case Target::card: {
        if (canvas.isConnecting()) break;  // a connection drag owns the pointer
        if (!p.drag && beyond) {
            CanvasSelection selection = ops_.selection();
            p.drag.emplace(ops_.engine().graph(), selection, p.node);
            ops_.setSelection(selection);
        }
        if (p.drag) ops_.engine().setGraph(p.drag->moved(ops_.engine().graph(), {translation.x(), translation.y()},
                                                         canvas.zoom()));
        break;
    }
    case Target::cable:
        if (p.lifted)
            connections_.update(at);
        else if (beyond) {
            p.lifted = true;
            connections_.beginFromCable(p.cable, at);
        }
        break;
    case Target::background:
        if (at != p.start) p.moved = true;
        if (canvas.isPanningWithSpacebar()) p.panned = true;
        break;
    case Target::none:
        break;
    }
}

bool CanvasPointerEditor::release(QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton || !press_) return false;
    const Press p = *press_;
    press_.reset();
    const QPointF at = event.position();

    switch (p.target) {
    case Target::output:
    case Target::input:
        connections_.finish(at);
        return true;
    case Target::card:
        if (!p.drag) {
            CanvasSelection selection = ops_.selection();
            selection.click(p.node, p.shift);
            ops_.setSelection(selection);
        }
        return true;
    case Target::cable:
        if (p.lifted)
            connections_.finish(at);
        else
            clickCable(at, p.cable);
        return true;
    case Target::background: {
        // The scene's own release first: a click there clears the selection.
        static_cast<QObject&>(scene_).event(&event);
        if (!p.moved && !p.panned && !ops_.canvas().isPanningWithSpacebar()) clickCable(at, std::nullopt);
        return true;
    }
    case Target::none:
        return true;
    }
    return true;
}

void CanvasPointerEditor::clickCable(QPointF location, std::optional<ConnectionID> underPointer)
{
    CanvasState& canvas = ops_.canvas();
    if (!underPointer) {
        const QPointF model = canvas.inverseTransform(location);
        underPointer = ConnectionRules::cableClicked(ops_.engine().graph(), model);
        if (!underPointer) return;
    } else {
        canvas.setSelectedNodeIDs({});
    }
    canvas.setSelectedConnectionID(underPointer);
    canvas.setSelectedNodeID(std::nullopt);
}

}  // namespace vantrel
