#pragma once

#include "Actions/ActionExecutionError.h"
#include "Core/Point.h"

#include <cstdint>
#include <optional>

namespace vantrel {

// Clicks a mouse button (down, held 80 ms, up) at a position or where the
// pointer is. Clicks start at least 50 ms apart, independently of keys.
class MouseSender {
public:
    static constexpr double fallbackScreenHeight = 1080;

    // `button`: 0 left, 1 right, 2 centre; any other number clicks the left
    // button. `at`: origin top-left of the primary screen, none for the
    // pointer's position. `modifiers`: the flag word held for the click.
    static std::optional<ActionExecutionError> click(int button, std::optional<Point> at, std::uint64_t modifiers);

    // Where the pointer is now, in the coordinates clicks are posted in:
    // flipped against the primary screen, the one that defines the origin.
    static Point pointerPosition();
};

}  // namespace vantrel
