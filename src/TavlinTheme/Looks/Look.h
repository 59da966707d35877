#pragma once

#include "TavlinTheme/Looks/CanvasBackdropOverlay.h"
#include "TavlinTheme/Looks/CanvasBackdropStyle.h"
#include "TavlinTheme/Looks/ExactColor.h"
#include "TavlinTheme/Looks/LookColor.h"

#include <QColor>
#include <QList>

#include <array>
#include <optional>

namespace tavlin {

// A named set of colours: everything a themed view may colour with, plus how
// a canvas behind the content is filled. A look is a plain value; the
// catalogue's looks (LookCatalogue.h) are built from data tables. Its
// colours are kept exact (ExactColor) for whatever computes with them, and
// as QColor for painting.
class Look {
public:
    using Palette = std::array<QColor, lookColorCount>;
    using ExactPalette = std::array<ExactColor, lookColorCount>;

    // Canvas values a look gives itself. Whatever it leaves out follows from
    // its colours: the soft gradient style, `backgroundPrimary` as the solid
    // colour and the soft gradient's colours as the four stops.
    struct Canvas {
        std::optional<CanvasBackdropStyle> style;
        std::optional<QColor> solid;
        std::optional<QColor> stop1;
        std::optional<QColor> stop2;
        std::optional<QColor> stop3;
        std::optional<QColor> stop4;
    };

    explicit Look(const ExactPalette& colors, Canvas canvas = {});
    // From painting colours, taken as exactly as QColor holds them.
    explicit Look(const Palette& colors, Canvas canvas = {});

    QColor color(LookColor which) const { return colors_[indexOf(which)]; }
    const Palette& palette() const { return colors_; }
    ExactColor exactColor(LookColor which) const { return exact_[indexOf(which)]; }
    const ExactPalette& exactPalette() const { return exact_; }

#define TAVLIN_LOOK_ACCESSOR(name) \
    QColor name() const { return colors_[indexOf(LookColor::name)]; }
    TAVLIN_LOOK_COLORS(TAVLIN_LOOK_ACCESSOR, TAVLIN_LOOK_ACCESSOR)
#undef TAVLIN_LOOK_ACCESSOR

    CanvasBackdropStyle canvasBackdropStyle() const;
    QColor canvasBackgroundSolid() const;
    QColor canvasBackgroundStop1() const;
    QColor canvasBackgroundStop2() const;
    QColor canvasBackgroundStop3() const;
    QColor canvasBackgroundStop4() const;

    // Always worked out from the colours, whatever canvas the look gives:
    // `backgroundPrimary`, `backgroundSecondary` at 0.8, `backgroundTertiary`
    // at 0.6 and `accent` at 0.08.
    QList<QColor> canvasSoftGradientColors() const;
    // The soft gradient style with `backgroundPrimary` as its solid colour and
    // the soft gradient's colours as its stops.
    CanvasBackdropOverlay canvasBackdropRecipeOverlay() const;

private:
    ExactPalette exact_;
    Palette colors_;
    Canvas canvas_;
};

}  // namespace tavlin
