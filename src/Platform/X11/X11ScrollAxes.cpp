#include "Platform/X11/X11ScrollAxes.h"

#include <cmath>

namespace vantrel {

std::optional<X11ScrollAxes::Axis> X11ScrollAxes::axisOf(int device) const
{
    const auto it = axes_.find(device);
    return it == axes_.end() ? std::nullopt : it->second;
}

double X11ScrollAxes::deltaY(const Axis& axis, double valuatorChange)
{
    // A device that reports no usable increment scrolls in its own units.
    const double increment = (std::isfinite(axis.increment) && axis.increment != 0) ? axis.increment : 1;
    return -valuatorChange / increment;
}

std::optional<double> X11ScrollAxes::deltaYOfButton(int xButton)
{
    if (xButton == 4) return 1.0;
    if (xButton == 5) return -1.0;
    return std::nullopt;
}

}  // namespace vantrel
