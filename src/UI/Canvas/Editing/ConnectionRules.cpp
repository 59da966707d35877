#include "UI/Canvas/Editing/ConnectionRules.h"

#include "UI/Canvas/CablePath.h"
#include "UI/Canvas/PortGeometry.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace vantrel {
namespace {

const GraphNode* findNode(const Graph& graph, const NodeID& id)
{
    for (const auto& node : graph.nodes)
        if (node.id == id) return &node;
    return nullptr;
}

QPointF portPoint(const GraphNode& node, bool isInput, double zoom, QPointF pan)
{
    return PortGeometry::portScreenPosition(isInput, QPointF(node.position.x, node.position.y), zoom, pan);
}

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

double distanceToSegment(QPointF a, QPointF b, QPointF p)
{
    const QPointF d = b - a;
    const double lengthSquared = QPointF::dotProduct(d, d);
    double t = lengthSquared > 0 ? QPointF::dotProduct(p - a, d) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance(a + t * d, p);
}

QPointF pointOn(const CablePath& cable, double t)
{
    const double u = 1 - t;
    return u * u * u * cable.start + 3 * u * u * t * cable.control1 + 3 * u * t * t * cable.control2
           + t * t * t * cable.end;
}

}  // namespace

bool ConnectionRules::canReceive(const GraphNode& from, const GraphNode& to)
{
    if (from.id == to.id) return false;
    if (from.kind.type() == NodeKind::Type::label) return false;
    const auto target = to.kind.type();
    return target == NodeKind::Type::action || target == NodeKind::Type::delay;
}

std::optional<NodeID> ConnectionRules::nearestConnectableInput(const Graph& graph, const std::optional<NodeID>& from,
                                                               QPointF point, double zoom, QPointF pan)
{
    if (!from) return std::nullopt;
    const GraphNode* source = findNode(graph, *from);
    if (!source) return std::nullopt;
    const double reach = zoom * reachRadius;
    const GraphNode* best = nullptr;
    double bestDistance = 0;
    for (const auto& node : graph.nodes) {
        if (!canReceive(*source, node)) continue;
        const double d = distance(point, portPoint(node, true, zoom, pan));
        if (d <= reach && (!best || d < bestDistance)) {
            best = &node;
            bestDistance = d;
        }
    }
    return best ? std::optional<NodeID>(best->id) : std::nullopt;
}

std::optional<Graph> ConnectionRules::drop(const Graph& graph, const std::optional<NodeID>& from,
                                           const std::optional<ConnectionID>& pulledOff, QPointF point, double zoom,
                                           QPointF pan)
{
    auto pulledIt = graph.connections.end();
    if (pulledOff)
        pulledIt = std::find_if(graph.connections.begin(), graph.connections.end(),
                                [&](const GraphConnection& c) { return c.id == *pulledOff; });
    const bool hasPulled = pulledIt != graph.connections.end();

    const auto target = nearestConnectableInput(graph, from, point, zoom, pan);
    if (!target) {
        if (!hasPulled) return std::nullopt;
        return removingConnection(graph, *pulledOff);
    }

    const bool duplicate = std::any_of(graph.connections.begin(), graph.connections.end(), [&](const GraphConnection& c) {
        return c.enabled && c.fromNode == *from && c.toNode == *target && !(hasPulled && c.id == *pulledOff);
    });
    if (duplicate) {
        // The dragged connection lands on one that is already there.
        if (!hasPulled) return std::nullopt;
        return removingConnection(graph, *pulledOff);
    }

    Graph result = graph;
    if (hasPulled) {
        if (pulledIt->fromNode == *from && pulledIt->toNode == *target) return std::nullopt;  // put back
        auto& moved = result.connections[static_cast<std::size_t>(pulledIt - graph.connections.begin())];
        moved.fromNode = *from;
        moved.fromPort = "out";
        moved.toNode = *target;
        moved.toPort = "in";
        return result;
    }
    result.connections.emplace_back(*from, *target, "out", "in", true, ConnectionID());
    return result;
}

std::optional<GraphConnection> ConnectionRules::firstConnectionInto(const Graph& graph, const NodeID& node)
{
    for (const auto& c : graph.connections)
        if (c.toNode == node) return c;
    return std::nullopt;
}

std::optional<ConnectionID> ConnectionRules::cableUnder(const Graph& graph, QPointF point, double zoom, QPointF pan)
{
    std::unordered_map<NodeID, const GraphNode*> index;
    for (const auto& node : graph.nodes) index.try_emplace(node.id, &node);
    std::optional<ConnectionID> best;
    double bestDistance = cableGrabHalfWidth;
    for (const auto& c : graph.connections) {
        const auto f = index.find(c.fromNode);
        const auto t = index.find(c.toNode);
        if (f == index.end() || t == index.end()) continue;
        const double d = distanceToCable(portPoint(*f->second, false, zoom, pan),
                                         portPoint(*t->second, true, zoom, pan), point);
        if (d <= bestDistance) {
            best = c.id;
            bestDistance = d;
        }
    }
    return best;
}

std::optional<ConnectionID> ConnectionRules::cableClicked(const Graph& graph, QPointF modelPoint)
{
    std::unordered_map<NodeID, const GraphNode*> index;
    for (const auto& node : graph.nodes) index.try_emplace(node.id, &node);
    std::optional<ConnectionID> best;
    double threshold = cableClickRadius;
    for (const auto& c : graph.connections) {
        const auto f = index.find(c.fromNode);
        const auto t = index.find(c.toNode);
        if (f == index.end() || t == index.end()) continue;
        const Point a = f->second->position, b = t->second->position;
        // The middle of the curve: halfway between the output and the input port.
        const double d = distance(modelPoint, QPointF((a.x + b.x) / 2, (a.y + b.y) / 2)
                                                  + (PortGeometry::portLocalPosition(false)
                                                     + PortGeometry::portLocalPosition(true)) / 2);
        if (d < threshold) {
            best = c.id;
            threshold = d;
        }
    }
    return best;
}

Graph ConnectionRules::removingConnection(Graph graph, const ConnectionID& id)
{
    std::erase_if(graph.connections, [&](const GraphConnection& c) { return c.id == id; });
    return graph;
}

double ConnectionRules::distanceToCable(QPointF start, QPointF end, QPointF point)
{
    constexpr int segments = 32;
    const CablePath cable = CablePath::between(start, end);
    double best = distance(start, point);
    QPointF previous = start;
    for (int i = 1; i <= segments; ++i) {
        const QPointF next = pointOn(cable, static_cast<double>(i) / segments);
        best = std::min(best, distanceToSegment(previous, next, point));
        previous = next;
    }
    return best;
}

}  // namespace vantrel
