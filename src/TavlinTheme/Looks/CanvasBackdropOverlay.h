#pragma once

#include "TavlinTheme/Looks/CanvasBackdropStyle.h"

#include <QColor>

namespace tavlin {

class Look;

// A canvas backdrop chosen in place of the look's own: a style and the
// colours of the solid and custom-gradient styles.
struct CanvasBackdropOverlay {
    CanvasBackdropStyle style = CanvasBackdropStyle::themeSoftGradient;
    QColor solid;
    QColor stop1;
    QColor stop2;
    QColor stop3;
    QColor stop4;

    // The look's own canvas style, solid colour and four stops.
    static CanvasBackdropOverlay from(const Look& look);
    // A copy with another style and the same colours.
    CanvasBackdropOverlay with(CanvasBackdropStyle newStyle) const;

    friend bool operator==(const CanvasBackdropOverlay&, const CanvasBackdropOverlay&) = default;
};

}  // namespace tavlin
