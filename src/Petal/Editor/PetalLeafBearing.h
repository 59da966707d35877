#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalLeaf.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// The bearing editor of a leaf in the custom layout: the compass points,
// the bearing it shows and which point that bearing is at.
namespace PetalLeafBearing {

struct CompassPoint {
    std::string_view name;
    double degrees;
};
// Two rows of four, in this order.
inline constexpr std::array<CompassPoint, 8> compass{{
    {"N", 0}, {"NE", 45}, {"E", 90}, {"SE", 135}, {"S", 180}, {"SW", 225}, {"W", 270}, {"NW", 315},
}};

// The leaf's own bearing as stored (not normalised), else where it sits on
// the even ring of the Petal (none: no Petal, nothing turned). Shown only;
// the automatic bearing is never stored.
double shownBearing(const PetalLeaf& leaf, const std::optional<PetalDefinition>& petal);
// The distance between two bearings around the circle, 0 to 180.
double angularDistance(double a, double b);
// A compass point is marked when it lies within 1 degree of the bearing.
bool marks(const CompassPoint& point, double bearing);
// The readout: the bearing in [0, 360) cut to whole degrees, "270°".
std::string readout(double bearing);
// What the slider stores: its value in [0, 360), so its right end is north.
double sliderValueToStore(double value);

}  // namespace PetalLeafBearing

}  // namespace vantrel
