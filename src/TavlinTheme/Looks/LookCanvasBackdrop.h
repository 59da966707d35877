#pragma once

#include "TavlinTheme/Looks/CanvasBackdropOverlay.h"
#include "TavlinTheme/Looks/Look.h"
#include "TavlinTheme/Utilities/DiagonalFill.h"

#include <optional>
#include <utility>

class QPainter;
class QRectF;

namespace tavlin {

// The backdrop of a canvas: the look's own, or an overlay chosen in its place.
class LookCanvasBackdrop {
public:
    explicit LookCanvasBackdrop(Look look, std::optional<CanvasBackdropOverlay> overlay = std::nullopt)
        : look_(std::move(look)), overlay_(std::move(overlay))
    {
    }

    const Look& look() const { return look_; }
    const std::optional<CanvasBackdropOverlay>& overlay() const { return overlay_; }

    // The overlay's style when there is one, else the look's.
    CanvasBackdropStyle style() const;
    // What fills the canvas. The soft gradient always takes the look's own
    // soft gradient colours, even under an overlay; the solid and custom
    // styles take the overlay's colours when there is one.
    DiagonalFill fill() const;
    // Fills all of `bounds`.
    void paint(QPainter& painter, const QRectF& bounds) const;

private:
    Look look_;
    std::optional<CanvasBackdropOverlay> overlay_;
};

}  // namespace tavlin
