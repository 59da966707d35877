#include "Core/GestureMessage.h"

#include <cmath>

namespace vantrel {

std::uint8_t GestureMessage::velocity() const
{
    const double scaled = magnitude / 1400.0 * 127.0;
    if (std::isnan(scaled) || scaled <= 0) return 0;
    if (scaled >= 127) return 127;
    return static_cast<std::uint8_t>(scaled);
}

}  // namespace vantrel
