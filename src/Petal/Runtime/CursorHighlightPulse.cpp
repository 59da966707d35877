#include "Petal/Runtime/CursorHighlightPulse.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

double CursorHighlightPulse::diameter(const PetalCursorHighlightConfig& config)
{
    if (!std::isfinite(config.diameter)) return PetalCursorHighlightConfig{}.diameter;
    return std::min(config.diameter, largestDiameter);
}

double CursorHighlightPulse::panelSide(const PetalCursorHighlightConfig& config)
{
    return std::max(diameter(config), 24.0) + 80;
}

double CursorHighlightPulse::duration(const PetalCursorHighlightConfig& config)
{
    return std::max(config.durationSeconds, 0.25);
}

double CursorHighlightPulse::period(const PetalCursorHighlightConfig& config)
{
    const double pulses = static_cast<double>(std::max<std::int64_t>(config.pulseCount, 1));
    return std::max(duration(config) / pulses, 0.2);
}

CursorHighlightPulse::Frame CursorHighlightPulse::frame(const PetalCursorHighlightConfig& config, double elapsed,
                                                        bool pulsing)
{
    if (!pulsing) return {0.55, 0.95};
    const double cycles = std::max(elapsed, 0.0) / period(config);
    const double phase = cycles - std::floor(cycles);
    return {0.55 + 0.55 * phase, 1 - phase};
}

}  // namespace vantrel
