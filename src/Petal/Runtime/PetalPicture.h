#pragma once

#include <QImage>
#include <QPointF>

namespace vantrel {

// A finished picture of a skin: an image with its device pixel ratio, and
// where its top-left corner lies relative to the centre of the rectangle it
// was drawn for (logical points, at the scale it was drawn at). Drawn with
// the painter at that centre, unscaled, it lands on whole device pixels.
struct PetalPicture {
    QImage image;
    QPointF origin;
    double scale = 1;
    bool usesMaterial = false;  // the view frosts what lies behind the outline first

    qint64 bytes() const { return image.sizeInBytes(); }
};

}  // namespace vantrel
