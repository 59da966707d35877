#include "UI/Canvas/CanvasPainter.h"

#include "UI/Canvas/CablePath.h"
#include "UI/Canvas/CanvasGrid.h"
#include "UI/Canvas/CanvasLook.h"
#include "UI/Canvas/CanvasState.h"
#include "UI/Canvas/NodeCardPainter.h"
#include "UI/Canvas/PortGeometry.h"

#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <vector>

namespace vantrel {

namespace {

QPointF position(const GraphNode& node) { return {node.position.x, node.position.y}; }

QPointF outputPoint(const GraphNode& node, const CanvasState& state)
{
    return PortGeometry::portScreenPosition(false, position(node), state.zoom(), state.pan());
}

QPointF inputPoint(const GraphNode& node, const CanvasState& state)
{
    return PortGeometry::portScreenPosition(true, position(node), state.zoom(), state.pan());
}

QRectF curveBounds(const CablePath& c)
{
    const double left = std::min(c.start.x(), c.end.x()), right = std::max(c.start.x(), c.end.x());
    const double top = std::min(c.start.y(), c.end.y()), bottom = std::max(c.start.y(), c.end.y());
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

void strokeCable(QPainter& p, const QPainterPath& path, const QColor& colour, double width)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(path);
}

// Shadows and glows reach this far beyond a card (unscaled points).
constexpr double cardOverhang = 16;
// A card measured before the graph changed may have grown since; it is
// measured again when it comes this near to the view.
constexpr double staleLayoutSlack = 200;

}  // namespace

void CanvasPainter::paint(QPainter& painter, const Frame& frame)
{
    painter.save();
    painter.setClipRect(QRectF(QPointF(0, 0), frame.size));
    paintBackdrop(painter, frame);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    if (frame.state.showGrid()) paintGrid(painter, frame);
    paintCables(painter, frame);
    paintCards(painter, frame);
    paintGhost(painter, frame);
    painter.restore();
    layouts_.sweep();
}

void CanvasPainter::paintBackdrop(QPainter& painter, const Frame& frame)
{
    const QSize size = frame.size.toSize();
    const CanvasLook& look = frame.look;
    const bool stale = backdrop_.size() != size || backdropKey_[0] != look.background ||
                       backdropKey_[1] != look.panelSoft || backdropKey_[2] != look.accent;
    if (stale && !size.isEmpty()) {
        backdrop_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
        backdrop_.fill(Qt::black);
        QPainter p(&backdrop_);
        const QRectF rect(QPointF(0, 0), frame.size);
        const double extent = std::max(frame.size.width(), frame.size.height());
        // Radial gradients that start at a radius: the inner circle keeps
        // the first colour.
        QRadialGradient glow(rect.center(), std::max(extent, 50.0 + 1), rect.center(), 50);
        glow.setColorAt(0, look.panelSoft);
        glow.setColorAt(0.5, look.background);
        glow.setColorAt(1, look.background);
        p.fillRect(rect, glow);
        QRadialGradient corner(QPointF(0, 0), std::max(0.6 * extent, 100.0 + 1), QPointF(0, 0), 100);
        corner.setColorAt(0, CanvasLook::faded(look.accent, 0.08));
        corner.setColorAt(0.5, Qt::transparent);
        corner.setColorAt(1, Qt::transparent);
        p.fillRect(rect, corner);
        p.fillRect(rect, QColor(0, 0, 0, qRound(0.08 * 255)));
        backdropKey_[0] = look.background;
        backdropKey_[1] = look.panelSoft;
        backdropKey_[2] = look.accent;
    }
    painter.drawImage(QPointF(0, 0), backdrop_);
}

void CanvasPainter::paintGrid(QPainter& painter, const Frame& frame)
{
    const CanvasGrid::Lines grid = CanvasGrid::lines(frame.size, frame.state.zoom(), frame.state.pan());
    std::vector<QLineF> major, minor;
    for (const auto& line : grid.vertical)
        (line.major ? major : minor).emplace_back(line.position, 0, line.position, frame.size.height());
    for (const auto& line : grid.horizontal)
        (line.major ? major : minor).emplace_back(0, line.position, frame.size.width(), line.position);
    const QColor colour = CanvasLook::faded(Qt::white, 0.05);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(colour, CanvasGrid::minorLineWidth));
    painter.drawLines(minor.data(), static_cast<int>(minor.size()));
    painter.setPen(QPen(colour, CanvasGrid::majorLineWidth));
    painter.drawLines(major.data(), static_cast<int>(major.size()));
    painter.setRenderHint(QPainter::Antialiasing, true);
}

void CanvasPainter::paintCables(QPainter& painter, const Frame& frame)
{
    const Graph& graph = frame.graph;
    if (graph.connections.empty()) return;
    std::unordered_map<NodeID, const GraphNode*> byId;
    byId.reserve(graph.nodes.size());
    for (const auto& node : graph.nodes) byId.emplace(node.id, &node);  // the first node of an id stands for it

    const QRectF view = QRectF(QPointF(0, 0), frame.size).adjusted(-4, -4, 4, 4);
    const auto& selected = frame.state.selectedConnectionID();
    for (const auto& connection : graph.connections) {
        const auto from = byId.find(connection.fromNode);
        const auto to = byId.find(connection.toNode);
        if (from == byId.end() || to == byId.end()) continue;
        const CablePath cable =
            CablePath::between(outputPoint(*from->second, frame.state), inputPoint(*to->second, frame.state));
        if (!curveBounds(cable).intersects(view)) continue;
        const QPainterPath path = cable.path();
        const bool on = connection.enabled;
        strokeCable(painter, path, CanvasLook::faded(Qt::white, on ? 0.45 : 0.15), 2);
        strokeCable(painter, path, CanvasLook::faded(frame.look.accent, on ? 0.9 : 0.3), 1.4);
        if (selected && *selected == connection.id)
            strokeCable(painter, path, CanvasLook::faded(frame.look.accent, 0.8), 3);
    }
}

void CanvasPainter::paintCards(QPainter& painter, const Frame& frame)
{
    const CanvasState& state = frame.state;
    const double zoom = state.zoom();
    // The view in model space, widened by what a card draws beyond its box.
    const QRectF view = QRectF(state.inverseTransform(QPointF(0, 0)),
                               state.inverseTransform(QPointF(frame.size.width(), frame.size.height())))
                            .adjusted(-cardOverhang, -cardOverhang, cardOverhang, cardOverhang);
    const QRectF nearView = view.adjusted(-staleLayoutSlack, -staleLayoutSlack, staleLayoutSlack, staleLayoutSlack);

    for (const auto& node : frame.graph.nodes) {
        const QPointF at = position(node);
        const NodeCardLayout* last = layouts_.lastLayout(node.id);
        if (last && !last->modelRect(at).intersects(nearView)) continue;
        const NodeCardLayout& layout = layouts_.layout(node, frame.look);
        const QRectF rect = layout.modelRect(at);
        if (!rect.intersects(view)) continue;

        painter.save();
        painter.translate(state.applyTransform(rect.topLeft()));
        painter.scale(zoom, zoom);
        NodeCardPainter::paint(painter, layout, frame.visual(node), frame.look);
        painter.restore();
    }
}

void CanvasPainter::paintGhost(QPainter& painter, const Frame& frame)
{
    const CanvasState& state = frame.state;
    if (!state.isConnecting() || !state.connectionDragFromNodeID()) return;
    const auto& nodes = frame.graph.nodes;
    const auto source = std::find_if(nodes.begin(), nodes.end(),
                                     [&](const GraphNode& n) { return n.id == *state.connectionDragFromNodeID(); });
    if (source == nodes.end()) return;
    const QPointF start = outputPoint(*source, state);
    const QPointF end = state.connectionDragLocation();
    const QPainterPath path = CablePath::between(start, end).path();
    const QColor accent = frame.look.accent;
    if (const auto k = CablePath::ghostGlowFactor(std::hypot(end.x() - start.x(), end.y() - start.y()))) {
        strokeCable(painter, path, CanvasLook::faded(accent, 0.3 * *k), 8);
        strokeCable(painter, path, CanvasLook::faded(accent, 0.5 * *k), 5);
    }
    strokeCable(painter, path, CanvasLook::faded(accent, 0.7), 2);
}

}  // namespace vantrel
