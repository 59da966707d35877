#pragma once

#include <cstdint>
#include <optional>

class QKeyEvent;

namespace vantrel {

// A key event as the editing views' shortcuts read it: the physical key as a
// virtual key code (the same codes documents store, so the shortcuts stay on
// the same keys under every layout) and the modifier flag word.
struct VirtualKeyPress {
    std::uint16_t keyCode = 0;
    std::uint64_t modifiers = 0;

    // The physical key comes from the event's native scan code (an X or XKB
    // keycode) when it has one; events made inside the application (tests,
    // input methods) carry none, and then the Qt key of the main block
    // stands for its position. Keypad keys never stand for main-block keys.
    // None for keys without a virtual code.
    static std::optional<VirtualKeyPress> from(const QKeyEvent& event);
};

}  // namespace vantrel
