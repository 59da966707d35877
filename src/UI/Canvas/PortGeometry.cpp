#include "UI/Canvas/PortGeometry.h"

#include <cmath>

namespace vantrel::PortGeometry {

QPointF portLocalPosition(bool isInput)
{
    const double x = nodeWidth / 2 - portInsetFromEdge;
    const double y = -nodeHeight / 2 + headerTopOffset + portCenterAdjustment;
    return {isInput ? -x : x, y};
}

QPointF portScreenPosition(bool isInput, QPointF nodePosition, double zoom, QPointF pan)
{
    const QPointF local = portLocalPosition(isInput);
    return {(nodePosition.x() + local.x()) * zoom + pan.x(), (nodePosition.y() + local.y()) * zoom + pan.y()};
}

bool hitTestPort(QPointF screenPoint, bool isInput, QPointF nodePosition, double zoom, QPointF pan)
{
    const QPointF port = portScreenPosition(isInput, nodePosition, zoom, pan);
    // hypot neither overflows nor underflows on the way.
    const double distance = std::hypot(screenPoint.x() - port.x(), screenPoint.y() - port.y());
    return portHitRadius * zoom >= distance;  // false for NaN
}

}  // namespace vantrel::PortGeometry
