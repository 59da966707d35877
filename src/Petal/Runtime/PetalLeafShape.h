#pragma once

#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Runtime/PetalOutlinePath.h"

#include <QRectF>

class QPainterPath;

namespace vantrel {

// The outline of one leaf (or split bubble) for one angular sector in one of
// the eleven shape families; `maple`, `rose` and `daisy` draw as `orchid`,
// `heart` and `oval`. Bearings are compass degrees (0 up, clockwise). The
// rectangle is a square about the flower's centre whose side is the drawn
// diameter; the outline's reference radius is half of it. Pure: the same
// fields and rectangle always give the same outline.
struct PetalLeafShape {
    PetalShapeFamily family = PetalShapeFamily::wedge;
    double startDegrees = 0;
    double endDegrees = 0;
    double innerRatio = 0;    // inner edge, as a fraction of the reference radius
    double roundness = 0;     // lengthens the tip; widens the waist or the bows
    double bend = 0;          // bows the sides and spreads the angle
    double tipRoundness = 0;  // width of the tip, or rounded against pointed

    PetalOutlinePath outline(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;

    // The geometries behind the families.
    PetalOutlinePath organicLeaf(const QRectF& rect, double tipSharpness, double waist, double baseNarrow) const;
    PetalOutlinePath ovalPetal(const QRectF& rect) const;
    PetalOutlinePath heartPetal(const QRectF& rect) const;
    PetalOutlinePath tulipPetal(const QRectF& rect) const;
    PetalOutlinePath orchidPetal(const QRectF& rect) const;

    friend bool operator==(const PetalLeafShape&, const PetalLeafShape&) = default;
};

}  // namespace vantrel
