#pragma once

#include <string_view>

namespace tavlin {

// The look library: looks (named colours), feels (form and motion) and the
// themes that pair them.
namespace TavlinTheme {
inline constexpr std::string_view version = "2.0.0";
inline constexpr std::string_view description =
    "A theming system that pairs named looks of colours with feels of shape, shadow and motion.";
}  // namespace TavlinTheme

}  // namespace tavlin
