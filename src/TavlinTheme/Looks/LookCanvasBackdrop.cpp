#include "TavlinTheme/Looks/LookCanvasBackdrop.h"

namespace tavlin {

CanvasBackdropStyle LookCanvasBackdrop::style() const
{
    return overlay_ ? overlay_->style : look_.canvasBackdropStyle();
}

DiagonalFill LookCanvasBackdrop::fill() const
{
    switch (style()) {
    case CanvasBackdropStyle::themeSoftGradient:
        return {look_.canvasSoftGradientColors()};
    case CanvasBackdropStyle::solid:
        return {{overlay_ ? overlay_->solid : look_.canvasBackgroundSolid()}};
    case CanvasBackdropStyle::customGradient:
        if (overlay_) return {{overlay_->stop1, overlay_->stop2, overlay_->stop3, overlay_->stop4}};
        return {{look_.canvasBackgroundStop1(), look_.canvasBackgroundStop2(), look_.canvasBackgroundStop3(),
                 look_.canvasBackgroundStop4()}};
    }
    return {look_.canvasSoftGradientColors()};
}

void LookCanvasBackdrop::paint(QPainter& painter, const QRectF& bounds) const { fill().paint(painter, bounds); }

}  // namespace tavlin
