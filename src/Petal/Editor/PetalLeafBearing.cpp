#include "Petal/Editor/PetalLeafBearing.h"

#include "Petal/Editor/PetalFlowerSettings.h"

#include <cmath>

namespace vantrel::PetalLeafBearing {

double shownBearing(const PetalLeaf& leaf, const std::optional<PetalDefinition>& petal)
{
    if (leaf.bearingDegrees) return *leaf.bearingDegrees;
    static const PetalDefinition none;  // no rotation
    const PetalDefinition& shown = petal ? *petal : none;
    return PetalFlowerSettings::automaticBearing(shown, petal ? petal->orderedLeaves() : std::vector<PetalLeaf>{},
                                                 leaf);
}

double angularDistance(double a, double b)
{
    const double d = std::fabs(PetalFlowerSettings::normalizedBearing(a) - PetalFlowerSettings::normalizedBearing(b));
    return d > 180 ? 360 - d : d;
}

bool marks(const CompassPoint& point, double bearing) { return angularDistance(point.degrees, bearing) < 1; }

std::string readout(double bearing)
{
    return PetalFlowerSettings::degreesText(PetalFlowerSettings::normalizedBearing(bearing));
}

double sliderValueToStore(double value) { return PetalFlowerSettings::normalizedBearing(value); }

}  // namespace vantrel::PetalLeafBearing
