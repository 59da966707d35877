#include "TavlinTheme/Looks/Look.h"

#include "TavlinTheme/Looks/CanvasBackdropRecipe.h"
#include "TavlinTheme/Utilities/ColorHex.h"

namespace tavlin {

Look::Look(const ExactPalette& colors, Canvas canvas) : exact_(colors), canvas_(canvas)
{
    for (std::size_t i = 0; i < lookColorCount; ++i) colors_[i] = exact_[i].toQColor();
}

Look::Look(const Palette& colors, Canvas canvas) : colors_(colors), canvas_(canvas)
{
    for (std::size_t i = 0; i < lookColorCount; ++i) exact_[i] = ExactColor::fromQColor(colors_[i]);
}

QList<QColor> Look::canvasSoftGradientColors() const
{
    return {backgroundPrimary(), withOpacity(backgroundSecondary(), CanvasBackdropRecipe::secondaryOpacity),
            withOpacity(backgroundTertiary(), CanvasBackdropRecipe::tertiaryOpacity),
            withOpacity(accent(), CanvasBackdropRecipe::accentOpacity)};
}

CanvasBackdropOverlay Look::canvasBackdropRecipeOverlay() const
{
    const QList<QColor> stops = canvasSoftGradientColors();
    return {CanvasBackdropStyle::themeSoftGradient, backgroundPrimary(), stops[0], stops[1], stops[2], stops[3]};
}

CanvasBackdropStyle Look::canvasBackdropStyle() const
{
    return canvas_.style.value_or(CanvasBackdropStyle::themeSoftGradient);
}

QColor Look::canvasBackgroundSolid() const { return canvas_.solid.value_or(backgroundPrimary()); }

QColor Look::canvasBackgroundStop1() const { return canvas_.stop1.value_or(canvasSoftGradientColors()[0]); }

QColor Look::canvasBackgroundStop2() const { return canvas_.stop2.value_or(canvasSoftGradientColors()[1]); }

QColor Look::canvasBackgroundStop3() const { return canvas_.stop3.value_or(canvasSoftGradientColors()[2]); }

QColor Look::canvasBackgroundStop4() const { return canvas_.stop4.value_or(canvasSoftGradientColors()[3]); }

}  // namespace tavlin
