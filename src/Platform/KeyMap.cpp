#include "Platform/KeyMap.h"

#include "Core/ModifierFlags.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {

// {virtual key code, evdev code}
constexpr std::pair<std::uint16_t, std::uint16_t> table[] = {
    // letters
    {0, 30}, {1, 31}, {2, 32}, {3, 33}, {4, 35}, {5, 34}, {6, 44}, {7, 45}, {8, 46}, {9, 47}, {11, 48},
    {12, 16}, {13, 17}, {14, 18}, {15, 19}, {16, 21}, {17, 20}, {31, 24}, {32, 22}, {34, 23}, {35, 25},
    {37, 38}, {38, 36}, {40, 37}, {45, 49}, {46, 50},
    // digit row
    {18, 2}, {19, 3}, {20, 4}, {21, 5}, {23, 6}, {22, 7}, {26, 8}, {28, 9}, {25, 10}, {29, 11},
    {27, 12}, {24, 13},
    // punctuation
    {33, 26}, {30, 27}, {41, 39}, {39, 40}, {50, 41}, {42, 43}, {43, 51}, {47, 52}, {44, 53},
    {10, 86},  // the extra key beside the left Shift of ISO keyboards
    // editing and whitespace
    {36, 28}, {48, 15}, {49, 57}, {51, 14}, {53, 1}, {117, 111}, {114, 110},
    // modifiers, by role
    {55, 29}, {54, 97}, {56, 42}, {60, 54}, {58, 56}, {61, 100}, {59, 125}, {62, 126}, {57, 58},
    {110, 127},  // context menu
    // function keys
    {122, 59}, {120, 60}, {99, 61}, {118, 62}, {96, 63}, {97, 64}, {98, 65}, {100, 66}, {101, 67},
    {109, 68}, {103, 87}, {111, 88}, {105, 183}, {107, 184}, {113, 185}, {106, 186}, {64, 187},
    {79, 188}, {80, 189}, {90, 190},
    // navigation
    {115, 102}, {116, 104}, {119, 107}, {121, 109}, {123, 105}, {124, 106}, {125, 108}, {126, 103},
    // keypad
    {82, 82}, {83, 79}, {84, 80}, {85, 81}, {86, 75}, {87, 76}, {88, 77}, {89, 71}, {91, 72}, {92, 73},
    {65, 83}, {67, 55}, {69, 78}, {75, 98}, {76, 96}, {78, 74}, {81, 117}, {71, 69},
    // media
    {72, 115}, {73, 114}, {74, 113},
    // Japanese keyboards
    {93, 124}, {94, 89}, {95, 95}, {102, 123}, {104, 122},
    // function (Fn): only reachable as an evdev code
    {63, 464},
};

// Keypad keys: decimal, multiply, plus, clear, divide, enter, minus, equals
// and the digits.
constexpr std::uint16_t keypadKeys[] = {65, 67, 69, 71, 75, 76, 78, 81, 82, 83, 84, 85, 86, 87, 88, 89, 91, 92};
// F1-F20, then help, home, page up, forward delete, end, page down.
constexpr std::uint16_t functionKeys[] = {122, 120, 99,  118, 96,  97,  98,  100, 101, 109, 103, 111, 105,
                                          107, 113, 106, 64,  79,  80,  90,  114, 115, 116, 117, 119, 121};
constexpr std::uint16_t arrowKeys[] = {123, 124, 125, 126};

template <std::size_t N>
constexpr bool among(std::uint16_t code, const std::uint16_t (&codes)[N])
{
    for (const std::uint16_t c : codes)
        if (c == code) return true;
    return false;
}

}  // namespace

std::optional<std::uint16_t> KeyMap::evdevFromVirtual(std::uint16_t virtualKeyCode)
{
    for (const auto& [virtualCode, evdev] : table)
        if (virtualCode == virtualKeyCode) return evdev;
    return std::nullopt;
}

std::optional<std::uint16_t> KeyMap::virtualFromEvdev(std::uint16_t evdevCode)
{
    for (const auto& [virtualCode, evdev] : table)
        if (evdev == evdevCode) return virtualCode;
    return std::nullopt;
}

std::optional<std::uint8_t> KeyMap::xKeycodeFromVirtual(std::uint16_t virtualKeyCode)
{
    const auto evdev = evdevFromVirtual(virtualKeyCode);
    if (!evdev || *evdev + xKeycodeOffset > 255) return std::nullopt;
    return static_cast<std::uint8_t>(*evdev + xKeycodeOffset);
}

std::optional<std::uint16_t> KeyMap::virtualFromXKeycode(std::uint8_t xKeycode)
{
    if (xKeycode < xKeycodeOffset) return std::nullopt;
    return virtualFromEvdev(static_cast<std::uint16_t>(xKeycode - xKeycodeOffset));
}

std::uint64_t KeyMap::modifierFlagOfKey(std::uint16_t virtualKeyCode)
{
    switch (virtualKeyCode) {
    case command:
    case rightCommand: return ModifierFlags::command;
    case shift:
    case rightShift: return ModifierFlags::shift;
    case option:
    case rightOption: return ModifierFlags::option;
    case control:
    case rightControl: return ModifierFlags::control;
    case capsLock: return ModifierFlags::capsLock;
    case function: return ModifierFlags::function;
    default: return 0;
    }
}

std::uint64_t KeyMap::flagsOfKey(std::uint16_t virtualKeyCode)
{
    if (among(virtualKeyCode, arrowKeys)) return ModifierFlags::numericPad | ModifierFlags::function;
    if (among(virtualKeyCode, keypadKeys)) return ModifierFlags::numericPad;
    if (among(virtualKeyCode, functionKeys)) return ModifierFlags::function;
    return 0;
}

}  // namespace vantrel
