#pragma once

#include "Petal/Runtime/PetalPicture.h"
#include "Petal/Runtime/PetalSkinRecipe.h"

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QRectF>

#include <functional>

class QPainter;

namespace vantrel {

// Turns a skin recipe into a picture: each layer of the shape filled,
// stroked or patterned, blurred where asked, with its own shadows; the outer
// shadows of the whole stack behind it; then the stack's own blur and
// opacity. Safe on any thread.
namespace PetalSkinPainter {

// The outline in a given rectangle (the leaf shape, or a circle).
using ShapeFunction = std::function<QPainterPath(const QRectF&)>;
// Extra content drawn above the layers and inside the outer shadows, in the
// frame's coordinates (the centre skin's texts).
using OverlayFunction = std::function<void(QPainter&)>;

struct Target {
    QRectF frame;                 // the rectangle the shape fills, centred on (0, 0)
    double scale = 1;             // drawn scaled about the frame's centre
    double devicePixelRatio = 1;
    QPointF pixelPhase;           // fraction of a device pixel where the centre lands on screen
    // What lies behind, already frosted, for the material to show: an image
    // of the view (with its device pixel ratio) and where the frame's centre
    // lies in it. Without one the material only tints.
    QImage behind;
    QPointF behindAt;
};

PetalPicture render(const PetalSkinRecipe& recipe, const ShapeFunction& shape, const Target& target,
                    const OverlayFunction& overlay = {});

// How the frosted material tints what it covers.
QColor materialTint();

// A skin colour as the painter takes it.
QColor paintColor(const PetalColorRGB& color);

}  // namespace PetalSkinPainter

}  // namespace vantrel
