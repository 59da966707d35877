#include "TavlinTheme/Looks/CanvasBackdropOverlay.h"

#include "TavlinTheme/Looks/Look.h"

namespace tavlin {

CanvasBackdropOverlay CanvasBackdropOverlay::from(const Look& look)
{
    return {look.canvasBackdropStyle(),   look.canvasBackgroundSolid(), look.canvasBackgroundStop1(),
            look.canvasBackgroundStop2(), look.canvasBackgroundStop3(), look.canvasBackgroundStop4()};
}

CanvasBackdropOverlay CanvasBackdropOverlay::with(CanvasBackdropStyle newStyle) const
{
    CanvasBackdropOverlay copy = *this;
    copy.style = newStyle;
    return copy;
}

}  // namespace tavlin
