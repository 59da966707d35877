#pragma once

#include "Core/Graph.h"

#include <QPointF>

#include <optional>

namespace vantrel {

// Which nodes may be joined and what a connection drag does when it ends.
// Points are in view space (model × zoom + pan) unless a name says model.
class ConnectionRules {
public:
    // How far from an input port a dragged end still reaches it, in view
    // points at zoom 1: a little more than the port's own hit circle.
    static constexpr double reachRadius = 24;
    // Half the width of the band along a drawn cable that grabs it.
    static constexpr double cableGrabHalfWidth = 6;
    // How close to a cable's middle a click must be, in model units.
    static constexpr double cableClickRadius = 20;

    // Trigger, cycle-trigger, sequence-trigger, action and delay nodes have
    // an output; only action and delay nodes take input; never a node itself.
    static bool canReceive(const GraphNode& from, const GraphNode& to);

    // The node whose input port would take a connection from `from` dropped
    // at `point`: the nearest within reach, the earlier node on a tie. The
    // same rule highlights the port during the drag and picks the target of
    // the drop, so what lights up is what gets connected.
    static std::optional<NodeID> nearestConnectableInput(const Graph& graph, const std::optional<NodeID>& from,
                                                         QPointF point, double zoom, QPointF pan);

    // The graph after a connection drag from `from` ends at `point`; none
    // when the graph stays as it is.
    // - On a receiving input: a new enabled connection "out" → "in" with a
    //   fresh id, unless an enabled one between the same nodes is already
    //   there (the action would run twice per firing). A connection pulled
    //   off an input (`pulledOff`) moves there instead of being copied.
    // - Elsewhere: a pulled-off connection is removed.
    static std::optional<Graph> drop(const Graph& graph, const std::optional<NodeID>& from,
                                     const std::optional<ConnectionID>& pulledOff, QPointF point, double zoom,
                                     QPointF pan);

    // The first connection into the node, in connection order.
    static std::optional<GraphConnection> firstConnectionInto(const Graph& graph, const NodeID& node);

    // The cable whose drawn curve passes within the grab band of `point`;
    // the nearest, and on a tie the one drawn later (on top).
    static std::optional<ConnectionID> cableUnder(const Graph& graph, QPointF point, double zoom, QPointF pan);

    // The cable whose middle lies nearest to `modelPoint`, strictly within
    // the click radius.
    static std::optional<ConnectionID> cableClicked(const Graph& graph, QPointF modelPoint);

    // Every connection with the id removed, the rest in order.
    static Graph removingConnection(Graph graph, const ConnectionID& id);

    // The distance from `point` to the cable curve from `start` to `end`.
    static double distanceToCable(QPointF start, QPointF end, QPointF point);
};

}  // namespace vantrel
