#pragma once

#include <cstdint>
#include <optional>

namespace vantrel {

// The one translation between the virtual key codes that documents store and
// the key codes of Linux: evdev codes (linux/input-event-codes.h) and X
// keycodes (evdev + 8 on every X server with the evdev driver). Keys map by
// physical position, so a preset made on one layout fires the same physical
// keys on another. Modifier keys map by role instead, as Qt does it across
// platforms: Command is Ctrl, Control is Super, Option is Alt.
class KeyMap {
public:
    static constexpr std::uint16_t xKeycodeOffset = 8;

    // Virtual key codes of the modifier keys.
    static constexpr std::uint16_t command = 55;
    static constexpr std::uint16_t shift = 56;
    static constexpr std::uint16_t capsLock = 57;
    static constexpr std::uint16_t option = 58;
    static constexpr std::uint16_t control = 59;
    static constexpr std::uint16_t rightCommand = 54;
    static constexpr std::uint16_t rightShift = 60;
    static constexpr std::uint16_t rightOption = 61;
    static constexpr std::uint16_t rightControl = 62;
    static constexpr std::uint16_t function = 63;
    // Num Lock, where the documents' keyboards have the keypad's Clear key.
    static constexpr std::uint16_t numLock = 71;

    static std::optional<std::uint16_t> evdevFromVirtual(std::uint16_t virtualKeyCode);
    static std::optional<std::uint16_t> virtualFromEvdev(std::uint16_t evdevCode);
    // None for keys without a position or beyond the X keycode range (8-255).
    static std::optional<std::uint8_t> xKeycodeFromVirtual(std::uint16_t virtualKeyCode);
    static std::optional<std::uint16_t> virtualFromXKeycode(std::uint8_t xKeycode);

    // The modifier flag a modifier key holds (both sides alike); 0 for other keys.
    static std::uint64_t modifierFlagOfKey(std::uint16_t virtualKeyCode);
    // The flags a key's own presses carry in documents, whatever modifier
    // keys are held: the numeric-pad flag for the keypad, the function flag
    // for F1-F20 and the navigation keys, both for the arrow keys. Triggers
    // compare whole flag words, so a stored Left arrow matches only with them.
    static std::uint64_t flagsOfKey(std::uint16_t virtualKeyCode);
};

}  // namespace vantrel
