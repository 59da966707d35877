#pragma once

#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Runtime/PetalOutlinePath.h"

#include <QRectF>

class QPainterPath;

namespace vantrel {

// The small drawing of one leaf on a shape tile: a few cubic curves per
// outline family, standing upright in the rectangle inset by 16 % of its
// smaller side, symmetric about its vertical middle. A simplified picture
// of the family, not the flower's own leaf outline. Several families share
// a drawing (Daisy and Lotus, Camellia and Iris, Tulip and Orchid), and
// aliases draw as the family they stand for. Pure: the same family and
// rectangle always give the same outline; a rectangle without width or
// height gives one of no area.
struct PetalThumbnailShape {
    PetalShapeFamily family = PetalShapeFamily::wedge;

    // Starts at the top centre, runs down the left side and back up the
    // right side, and closes.
    PetalOutlinePath outline(const QRectF& rect) const;
    QPainterPath path(const QRectF& rect) const;
};

}  // namespace vantrel
