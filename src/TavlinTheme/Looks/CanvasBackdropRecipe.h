#pragma once

#include <string_view>

namespace tavlin {

// The fixed parts of a look's soft canvas gradient and the names of the
// look's canvas colours.
namespace CanvasBackdropRecipe {
inline constexpr double secondaryOpacity = 0.8;
inline constexpr double tertiaryOpacity = 0.6;
inline constexpr double accentOpacity = 0.08;
inline constexpr std::string_view styleKey = "canvasBackdropStyle";
inline constexpr std::string_view solidKey = "canvasBackgroundSolid";
inline constexpr std::string_view stop1Key = "canvasBackgroundStop1";
inline constexpr std::string_view stop2Key = "canvasBackgroundStop2";
inline constexpr std::string_view stop3Key = "canvasBackgroundStop3";
inline constexpr std::string_view stop4Key = "canvasBackgroundStop4";
}  // namespace CanvasBackdropRecipe

}  // namespace tavlin
