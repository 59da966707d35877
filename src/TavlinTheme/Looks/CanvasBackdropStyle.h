#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavlin {

// How a canvas behind the content is filled.
enum class CanvasBackdropStyle {
    themeSoftGradient,  // the look's soft gradient (see Look::canvasSoftGradientColors)
    solid,
    customGradient,
};

inline constexpr std::array<CanvasBackdropStyle, 3> allCanvasBackdropStyles{
    CanvasBackdropStyle::themeSoftGradient, CanvasBackdropStyle::solid, CanvasBackdropStyle::customGradient};

// The stored text ("themeSoftGradient"), which is also the style's id.
std::string_view rawValue(CanvasBackdropStyle style);
// The style of an exact stored text; any other text (also "Solid") gives none.
std::optional<CanvasBackdropStyle> canvasBackdropStyleFromRawValue(std::string_view text);
// The title shown to users ("Theme Gradient").
std::string_view title(CanvasBackdropStyle style);

}  // namespace tavlin
