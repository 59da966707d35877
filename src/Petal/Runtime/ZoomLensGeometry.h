#pragma once

#include "Petal/Models/PetalZoomToCursorConfig.h"
#include "Platform/ScreenLayout.h"

#include <QRect>
#include <QRectF>
#include <QSize>

#include <optional>
#include <vector>

namespace vantrel {

// Where the magnifying lens looks and how it draws: the rectangle of the
// display it shows, the part of the screen its capture reads, its frame
// rate and outline. Positions are global points, y down, as the screen
// layout gives them. Pure; any thread.
namespace ZoomLensGeometry {

// The rectangle of the display the lens shows, in points from the
// display's top-left corner: the lens size shrunk by the magnification (at
// least 1), centred on the cursor where it can be, never leaving the
// display, and no larger than the display.
QRectF visibleRect(QPointF cursor, const QRectF& displayFrame, QSizeF lensSize, double magnification);

// A whole-number magnification (within 0.001) enlarges pixels as crisp
// blocks; any other is filtered (Catmull-Rom).
bool usesNearestSampling(double magnification);

// The screen the cursor is on: the first whose frame holds it, else the
// first; none without screens.
std::optional<DisplayScreen> displayFor(QPointF cursor, const std::vector<DisplayScreen>& screens);

// The refresh rate of the screen under the cursor (else the main screen's,
// else 60), never below 60.
double maximumFramesPerSecond(QPointF cursor, const std::vector<DisplayScreen>& screens);

// The corner radius of the lens's outline: half its width for a circle,
// else 18 points.
double cornerRadius(const PetalZoomToCursorConfig& config);

// The screen's frame in global device pixels: its corner stays where it
// is, its size scales.
QRect devicePixels(const DisplayScreen& display);

// What a capture reads for a visible rectangle of `display`: `area`, in
// global device pixels, holds the visible rectangle with `margin` pixels
// around it for the filter's reach (as far as the display goes); `source`
// is the visible rectangle within the area, in its pixels.
struct CaptureArea {
    QRect area;
    QRectF source;
    friend bool operator==(const CaptureArea&, const CaptureArea&) = default;
};
CaptureArea captureArea(const QRectF& visible, const DisplayScreen& display, int margin = 3);

}  // namespace ZoomLensGeometry

}  // namespace vantrel
