#pragma once

namespace vantrel {

// One bubble of an open directional split: the entry it offers, its centre
// as an offset from the flower's centre (x right, y up), its diameter, and
// the angular band (bearings, not normalised) and radial band it answers to.
struct PetalDirectionalSplitItem {
    int entryIndex = 0;
    double centerX = 0;
    double centerY = 0;
    double diameter = 0;
    double startDegrees = 0;
    double endDegrees = 0;
    double innerRadius = 0;
    double outerRadius = 0;

    friend bool operator==(const PetalDirectionalSplitItem&, const PetalDirectionalSplitItem&) = default;
};

}  // namespace vantrel
