#pragma once

#include "Petal/Models/PetalShapeFamily.h"
#include "Petal/Runtime/PetalDirectionalSplitItem.h"
#include "Petal/Runtime/PetalLeafPlacement.h"
#include "Petal/Runtime/PetalLeafShape.h"

#include <QFont>
#include <QPointF>
#include <QSizeF>

#include <string>
#include <vector>

namespace vantrel {

struct PetalDefinition;
struct PetalFlowerStyle;

// The numbers one frame of a flower view is drawn with, derived from the
// view's size, the Petal and the flower style: the drawn diameter, the leaf
// outlines with their placements, the leaf and label sizes and positions.
// Pure; view coordinates have y down, bearings are compass degrees.
struct PetalFlowerGeometry {
    QSizeF size;
    QPointF center;                // of the view
    double diameter = 0;           // min(min(W, H) - 16, the layout's diameter)
    int leafCount = 1;             // ordered leaves, at least 1
    PetalShapeFamily family = PetalShapeFamily::wedge;  // the style's, aliases replaced
    double roundness = 0;          // the style's petal roundness
    double bend = 0;               // the style's leaf bend held to -1...1
    double tipRoundness = 0;       // the appearance's, as it is
    double hoverMagnification = 1; // held to 1...2
    double intensity = 1;          // animation intensity held to 0.1...2
    std::vector<PetalLeafPlacement> placements;

    static PetalFlowerGeometry of(QSizeF size, const PetalDefinition& definition, const PetalFlowerStyle& style);

    // `maple` draws as `orchid`, `rose` as `heart`, `daisy` as `oval`.
    static PetalShapeFamily drawnFamily(PetalShapeFamily family);
    // The outline of a leaf on its sector (inner ratio 0.2 for hearts and
    // lotuses, 0.24 for the rest), filling the d x d square.
    PetalLeafShape leafShape(const PetalLeafPlacement& placement) const;
    // The outline of a split bubble, in its own square.
    PetalLeafShape bubbleShape(const PetalDirectionalSplitItem& item) const;
    // The square a leaf outline fills, centred on (0, 0).
    QRectF leafFrame() const;

    double leafScale(const PetalLeafPlacement& placement, bool highlighted) const;
    double leafOpacity(const PetalLeafPlacement& placement, bool highlighted) const;
    // Where a leaf's symbol and label group is centred, in view coordinates.
    QPointF labelCenter(const PetalLeafPlacement& placement, bool highlighted) const;
    // The spring a leaf grows into and out of its highlight with:
    // (response, damping fraction). A change of the selected leaf that
    // leaves a leaf's highlight alone changes nothing drawn, so it needs no
    // spring of its own.
    std::pair<double, double> highlightSpring() const { return {0.3 / intensity, 0.72}; }

    // The label weight of the appearance's number, nominally 0...1.
    static QFont::Weight labelWeight(double value);
    // The symbol of a leaf without one, by its index and the leaf count.
    static std::string defaultSymbol(int index, int count);
};

}  // namespace vantrel
