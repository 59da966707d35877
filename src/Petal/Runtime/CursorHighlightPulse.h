#pragma once

#include "Petal/Models/PetalCursorHighlightConfig.h"

namespace vantrel {

// The numbers of the highlight ring: its window's size, how long it stays
// and how it pulses. Pure; any thread.
struct CursorHighlightPulse {
    // What one frame draws: the ring's size as a share of the configured
    // diameter, and how strongly it shows (1 full, 0 gone).
    struct Frame {
        double scale = 0;
        double fade = 0;
        friend bool operator==(const Frame&, const Frame&) = default;
    };

    // Larger rings are drawn at this diameter: no window could hold them.
    static constexpr double largestDiameter = 2048;

    // The diameter drawn: as configured, up to the largest.
    static double diameter(const PetalCursorHighlightConfig& config);
    // The side of the square window, in points: room around the ring for
    // its growth and glow, never below 104.
    static double panelSide(const PetalCursorHighlightConfig& config);
    // How long the ring stays (unless it stays until toggled off) and how
    // long a click's pulses run: never below 0.25 s.
    static double duration(const PetalCursorHighlightConfig& config);
    // One pulse: the duration shared by the pulse count (at least one),
    // never shorter than 0.2 s.
    static double period(const PetalCursorHighlightConfig& config);

    // The frame `elapsed` seconds after the pulse clock started. A pulsing
    // ring grows from 0.55 to just under 1.1 times the diameter while it
    // fades out, once a period; a resting one stands at 0.55 and 0.95.
    static Frame frame(const PetalCursorHighlightConfig& config, double elapsed, bool pulsing);
};

}  // namespace vantrel
