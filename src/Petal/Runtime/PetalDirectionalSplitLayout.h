#pragma once

#include "Petal/Runtime/PetalDirectionalSplitItem.h"

#include <optional>
#include <vector>

namespace vantrel {

// The bubbles a directional-split leaf opens, one per entry (2 to 6): fanned
// out around the leaf's centre line, entry 0 at the counter-clockwise end,
// their centres just inside the flower's rim and their hit bands reaching
// beyond it.
namespace PetalDirectionalSplitLayout {

inline constexpr int minimumEntryCount = 2;
inline constexpr int maximumEntryCount = 6;
// How long the pointer rests on a split leaf before its bubbles open.
inline constexpr double hoverDwellSeconds = 0.15;

bool isSupported(int entryCount);

// The bubbles of a leaf with `entryCount` entries whose centre line has the
// bearing `bearingDegrees`, in a flower `baseDiameter` across; none for an
// unsupported count.
std::vector<PetalDirectionalSplitItem> items(int entryCount, double bearingDegrees, double baseDiameter);

// The entry of the bubble under a pointer offset (x right, y up): within 8
// points of a bubble's radial band and 5 degrees of its angular band, the
// nearest centre line wins (the earlier bubble on equal distances).
std::optional<int> hitTest(double dx, double dy, const std::vector<PetalDirectionalSplitItem>& items);

}  // namespace PetalDirectionalSplitLayout

}  // namespace vantrel
