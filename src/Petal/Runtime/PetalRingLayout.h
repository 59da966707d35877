#pragma once

#include "Petal/Runtime/PetalLeafPlacement.h"

#include <optional>
#include <vector>

namespace vantrel {

struct PetalDefinition;

// The ring geometry of a Petal: the angular sector, ring, scale and stacking
// order of every leaf, and the angle functions the rest of the runtime uses.
// What the flower view draws and what the selection engine selects both come
// from here, so the leaf under the pointer is the leaf drawn there.
//
// Bearings are compass degrees: 0 up (+y with y growing upwards), 90 right,
// growing clockwise. The bearing of an offset (dx, dy) is atan2(dx, dy).
namespace PetalRingLayout {

// Into [0, 360), keeping the sign rule of fmod and adding 360 to a negative
// remainder.
double normalizeDegrees(double degrees);
// The normalised bearing of an offset; none for an offset of length 0.001
// or less.
std::optional<double> angleDegrees(double dx, double dy);
// The bearing of a pointer offset as the hit tests read it: atan2 in
// degrees, plus 360, remainder of 360 (an offset of 0 reads as 0).
double pointerBearing(double dx, double dy);
// The shorter way round between two bearings, 0...180.
double angularDistance(double a, double b);
// Clockwise span from one bearing to another; a span that is not above 0
// counts as a full turn (360).
double angularSpan(double from, double to);
// The bearing of the index-th of `count` evenly spread leaves (a count
// below 2 counts as 1), turned by `rotationDegrees`.
double evenBearing(int index, int count, double rotationDegrees);

// One even ring, or with `flowerLayers` and six leaves or more two rings:
// two thirds (rounded up) outside, the rest inside at 0.72 of the size,
// turned half an outer step so they sit behind the outer ring's gaps.
std::vector<PetalLeafPlacement> placements(int leafCount, bool flowerLayers, double gapDegrees);
// Leaves at their own bearings (none: the even bearing of their index),
// each `spanDegrees - gapDegrees` wide, held to 25...120 degrees.
std::vector<PetalLeafPlacement> customPlacements(const std::vector<std::optional<double>>& bearings,
                                                 double spanDegrees, double gapDegrees);
// The placements of a Petal's ordered leaves under its appearance: custom
// bearings, or even rings turned by the appearance's rotation. A Petal with
// no enabled leaf gets one even placement (index 0) or none in custom
// layout.
std::vector<PetalLeafPlacement> placements(const PetalDefinition& definition);
// The same for the numbers a selection engine keeps of a Petal.
std::vector<PetalLeafPlacement> placements(int leafCount, bool flowerLayers, double gapDegrees, bool customLayout,
                                           double rotationDegrees, double leafSpanDegrees,
                                           const std::vector<std::optional<double>>& leafBearings);

// The leaf index under a pointer offset from the flower's centre (dx right,
// dy up), or none: inside the dead zone; on the inner ring's leaves below
// 0.55 of the outer radius where an inner ring exists. Contiguous sectors:
// every bearing selects a leaf (see `contiguousHit`); otherwise the leaf
// whose sector holds the bearing (half a degree of slack), nearest centre
// line first, so gaps between custom leaves select nothing.
// `selectionStartRadius` does not change the answer.
std::optional<int> hitTest(double dx, double dy, const std::vector<PetalLeafPlacement>& placements,
                           double deadZoneRadius, double selectionStartRadius, double outerRadius,
                           bool useContiguousSectors);

// The placements a pointer at distance r chooses among: the inner ring's
// below 0.55 of the outer radius when there is an inner ring, else (or when
// the wanted ring is empty) the outer ring's.
std::vector<PetalLeafPlacement> candidates(const std::vector<PetalLeafPlacement>& placements, double r,
                                           double outerRadius);

// Equal sectors, one per candidate in ascending order of their centre lines
// (stable for equal ones). The sectors follow the leaves: their borders lie
// half a sector from the first centre line, so an unturned outer ring's
// sector k is bearings k x 360/n up to (k + 1) x 360/n (the leaf plus half
// of each neighbouring gap), and a turned ring or the inner ring has its
// sectors turned with it. A bearing on a border goes to the clockwise
// sector. None only without candidates.
std::optional<int> contiguousHit(double bearing, const std::vector<PetalLeafPlacement>& candidates);

// The candidate whose sector holds the bearing (half a degree of slack),
// nearest centre line first and the earlier one on equal distances.
std::optional<int> nearestSectorHit(double bearing, const std::vector<PetalLeafPlacement>& candidates);

}  // namespace PetalRingLayout

}  // namespace vantrel
