#include "Petal/Runtime/ZoomLensGeometry.h"

#include <algorithm>
#include <cmath>

namespace vantrel::ZoomLensGeometry {

namespace {

// One axis of the visible rectangle: origin and size.
std::pair<double, double> visibleSpan(double cursor, double display, double shown)
{
    const double origin = std::min(std::max(cursor - shown / 2, 0.0), std::max(display - shown, 0.0));
    return {origin, std::min(display, shown)};
}

}  // namespace

QRectF visibleRect(QPointF cursor, const QRectF& displayFrame, QSizeF lensSize, double magnification)
{
    const double m = std::isfinite(magnification) ? std::max(magnification, 1.0) : 1.0;
    const QPointF local = cursor - displayFrame.topLeft();
    const auto [x, width] = visibleSpan(local.x(), displayFrame.width(), lensSize.width() / m);
    const auto [y, height] = visibleSpan(local.y(), displayFrame.height(), lensSize.height() / m);
    return {x, y, width, height};
}

bool usesNearestSampling(double magnification)
{
    return std::abs(std::round(magnification) - magnification) < 0.001;
}

std::optional<DisplayScreen> displayFor(QPointF cursor, const std::vector<DisplayScreen>& screens)
{
    for (const DisplayScreen& screen : screens)
        if (screen.frame.contains(cursor)) return screen;
    if (screens.empty()) return std::nullopt;
    return screens.front();
}

double maximumFramesPerSecond(QPointF cursor, const std::vector<DisplayScreen>& screens)
{
    const std::optional<DisplayScreen> screen = displayFor(cursor, screens);
    if (!screen || !std::isfinite(screen->refreshRate)) return 60;
    return std::max(screen->refreshRate, 60.0);
}

double cornerRadius(const PetalZoomToCursorConfig& config)
{
    return config.lensShape == PetalZoomToCursorConfig::LensShape::circle ? config.width / 2 : 18;
}

QRect devicePixels(const DisplayScreen& display)
{
    const double ratio = display.devicePixelRatio > 0 ? display.devicePixelRatio : 1;
    const QPointF origin = display.frame.topLeft();
    return {QPoint(static_cast<int>(std::lround(origin.x())), static_cast<int>(std::lround(origin.y()))),
            QSize(static_cast<int>(std::lround(display.frame.width() * ratio)),
                  static_cast<int>(std::lround(display.frame.height() * ratio)))};
}

CaptureArea captureArea(const QRectF& visible, const DisplayScreen& display, int margin)
{
    const double ratio = display.devicePixelRatio > 0 ? display.devicePixelRatio : 1;
    const QRect pixels = devicePixels(display);
    const QRectF shown(QPointF(pixels.topLeft()) + visible.topLeft() * ratio, visible.size() * ratio);
    const QRect wanted(QPoint(static_cast<int>(std::floor(shown.left())) - margin,
                              static_cast<int>(std::floor(shown.top())) - margin),
                       QPoint(static_cast<int>(std::ceil(shown.right())) + margin - 1,
                              static_cast<int>(std::ceil(shown.bottom())) + margin - 1));
    const QRect area = wanted & pixels;
    return {area, shown.translated(-QPointF(area.topLeft()))};
}

}  // namespace vantrel::ZoomLensGeometry
