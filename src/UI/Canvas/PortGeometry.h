#pragma once

#include <QPointF>

namespace vantrel {

// Where a node and its two ports lie on the canvas. For these computations
// every node, whatever its kind and however tall its card is drawn, is a
// 220 × 70 box centred on its position; the input port sits near the left
// edge and the output port near the right edge, both on the header line.
// Model units equal view points at zoom 1.
namespace PortGeometry {

inline constexpr double nodeWidth = 220;
inline constexpr double nodeHeight = 70;
inline constexpr double portRadius = 6;
inline constexpr double portHitRadius = 20;
inline constexpr double portInsetFromEdge = 8;
inline constexpr double headerTopOffset = 12;
inline constexpr double portCenterAdjustment = 3;

// The port centre relative to the node centre: (−102, −20) or (+102, −20).
QPointF portLocalPosition(bool isInput);

// The port centre in view space for a node at `nodePosition` (model space).
QPointF portScreenPosition(bool isInput, QPointF nodePosition, double zoom, QPointF pan);

// True when `screenPoint` lies within portHitRadius × zoom of the port
// centre, the circle itself included. A NaN coordinate never hits.
bool hitTestPort(QPointF screenPoint, bool isInput, QPointF nodePosition, double zoom, QPointF pan);

}  // namespace PortGeometry

}  // namespace vantrel
