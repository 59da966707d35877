#pragma once

#include "Core/Point.h"

namespace vantrel {

// Stand-in until the canvas's own port geometry is merged: the node box and
// the port centres the connection rules need.
namespace PortGeometry {
inline constexpr double nodeWidth = 220;
inline constexpr double nodeHeight = 70;
inline constexpr double portHitRadius = 20;

inline Point portLocalPosition(bool isInput) { return {isInput ? -102.0 : 102.0, -20.0}; }

inline Point portScreenPosition(bool isInput, Point nodePosition, double zoom, Point pan)
{
    const Point local = portLocalPosition(isInput);
    return {(nodePosition.x + local.x) * zoom + pan.x, (nodePosition.y + local.y) * zoom + pan.y};
}
}  // namespace PortGeometry

}  // namespace vantrel
