#pragma once

#include "Petal/Runtime/PetalFlowerContent.h"
#include "Petal/Runtime/PetalFlowerFrame.h"
#include "Petal/Runtime/PetalFlowerGeometry.h"

class QPainter;

namespace vantrel {

// Paints one frame of a flower view: the backdrop card and backing disc,
// the leaves and their labels in stacking order, the split bubbles and the
// centre. Every skin comes from the shared picture cache, drawn the first
// time it is needed, so a frame is mostly a handful of image copies.
namespace PetalFlowerPainter {

void paint(QPainter& painter, const PetalFlowerContent& content, const PetalFlowerGeometry& geometry,
           const PetalFlowerFrame& frame, double devicePixelRatio);

// Draws every picture a frame of this content would need into the shared
// cache without painting, so that the frame itself only composes them: the
// way to have a Petal's first frame ready before its trigger comes. With
// `highlights`, also the pictures of each leaf highlighted.
void prewarm(const PetalFlowerContent& content, const PetalFlowerGeometry& geometry, double devicePixelRatio,
             bool highlights);

// The fraction of a device pixel at which a view point lands.
QPointF pixelPhase(QPointF point, double devicePixelRatio);

}  // namespace PetalFlowerPainter

}  // namespace vantrel
