#pragma once

namespace vantrel {

// Where one leaf of a Petal sits on the ring: its angular sector as compass
// bearings (0 up, growing clockwise; not normalised), its ring (0 outer,
// 1 inner), its drawing scale and its stacking order (higher above lower).
struct PetalLeafPlacement {
    int leafIndex = 0;  // position in the Petal's ordered leaves
    int ring = 0;
    double startDegrees = 0;
    double endDegrees = 0;
    double scale = 1;
    double zIndex = 0;

    // The leaf's centre line, normalised into [0, 360).
    double midDegrees() const;

    friend bool operator==(const PetalLeafPlacement&, const PetalLeafPlacement&) = default;
};

}  // namespace vantrel
