#include "TavlinTheme/Looks/LookColor.h"

#include <array>

namespace tavlin {

std::string_view lookColorName(LookColor color)
{
#define TAVLIN_LOOK_COLOR_NAME(name) std::string_view(#name),
    static constexpr std::array<std::string_view, lookColorCount> names{
        TAVLIN_LOOK_COLORS(TAVLIN_LOOK_COLOR_NAME, TAVLIN_LOOK_COLOR_NAME)};
#undef TAVLIN_LOOK_COLOR_NAME
    const std::size_t index = indexOf(color);
    return index < names.size() ? names[index] : std::string_view();
}

}  // namespace tavlin
