#pragma once

#include "Petal/Runtime/PetalOutlinePath.h"

#include <QRectF>

class QPainterPath;

namespace vantrel {

// The fan-wedge leaf: straight sides out from the inner circle, a crown of
// three bowed curves across the tip. Bearings are compass degrees (0 up,
// clockwise); the outline fills the square of the rectangle's smaller side
// about its centre.
struct FlowerPetalShape {
    double startDegrees = 0;
    double endDegrees = 0;
    double innerRatio = 0;
    double roundness = 0;
    double bend = 0;
    double tipRoundness = 0;

    PetalOutlinePath outline(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;

    friend bool operator==(const FlowerPetalShape&, const FlowerPetalShape&) = default;
};

}  // namespace vantrel
