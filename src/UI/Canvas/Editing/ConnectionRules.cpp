#include "UI/Canvas/Editing/ConnectionRules.h"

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

Point portPoint(const GraphNode& node, bool isInput, double zoom, Point pan)
{
    return PortGeometry::portScreenPosition(isInput, node.position, zoom, pan);
}

double distance(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

double distanceToSegment(Point a, Point b, Point p)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    return distance({a.x + t * dx, a.y + t * dy}, p);
}

Point cablePoint(Point s, Point e, double t)
{
    // The horizontal S-curve: control points halfway across at each end's height.
    const double midX = (s.x + e.x) / 2;
    const double u = 1 - t;
    const double a = u * u * u, b = 3 * u * u * t, c = 3 * u * t * t, d = t * t * t;
    return {a * s.x + b * midX + c * midX + d * e.x, a * s.y + b * s.y + c * e.y + d * e.y};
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
                                                               Point point, double zoom, Point pan)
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
                                           const std::optional<ConnectionID>& pulledOff, Point point, double zoom,
                                           Point pan)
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

std::optional<ConnectionID> ConnectionRules::cableUnder(const Graph& graph, Point point, double zoom, Point pan)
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

std::optional<ConnectionID> ConnectionRules::cableClicked(const Graph& graph, Point modelPoint)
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
        const double d = distance(modelPoint, {(a.x + b.x) / 2, (a.y + b.y) / 2 - 20});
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

double ConnectionRules::distanceToCable(Point start, Point end, Point point)
{
    constexpr int segments = 32;
    double best = distance(start, point);
    Point previous = start;
    for (int i = 1; i <= segments; ++i) {
        const Point next = cablePoint(start, end, static_cast<double>(i) / segments);
        best = std::min(best, distanceToSegment(previous, next, point));
        previous = next;
    }
    return best;
}

}  // namespace vantrel
