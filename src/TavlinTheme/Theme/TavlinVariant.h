#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace tavlin {

class Theme;

// A quick switch between the default look's themes and the enhanced one.
enum class TavlinVariant { minimal, enhanced, neumorphic };

inline constexpr std::array<TavlinVariant, 3> allTavlinVariants{TavlinVariant::minimal, TavlinVariant::enhanced,
                                                                TavlinVariant::neumorphic};

std::string_view rawValue(TavlinVariant variant);
// The variant of an exact stored text ("minimal"), or none.
std::optional<TavlinVariant> tavlinVariantFromRawValue(std::string_view text);

// The theme a variant gives the content beneath it: tavlin for minimal,
// darkPro for enhanced, tavlinNeumorphic for neumorphic.
const Theme& themeForVariant(TavlinVariant variant);

}  // namespace tavlin
