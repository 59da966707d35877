#include "Platform/KeyMap.h"

#include "Core/ModifierFlags.h"

#include <gtest/gtest.h>

#include <set>

using namespace vantrel;

namespace {

TEST(KeyMap, KeysMapByPhysicalPosition)
{
    struct Case {
        const char* key;
        std::uint16_t virtualCode;
        std::uint16_t evdev;
    };
    const Case cases[] = {
        {"A", 0, 30},       {"S", 1, 31},         {"Z", 6, 44},         {"C", 8, 46},       {"K", 40, 37},
        {"Q", 12, 16},      {"Y", 16, 21},        {"1", 18, 2},         {"0", 29, 11},      {"Return", 36, 28},
        {"Tab", 48, 15},    {"Space", 49, 57},    {"Backspace", 51, 14}, {"Escape", 53, 1}, {"Grave", 50, 41},
        {"ISO extra", 10, 86}, {"F1", 122, 59},   {"F5", 96, 63},       {"F12", 111, 88},   {"Left", 123, 105},
        {"Up", 126, 103},   {"Forward delete", 117, 111}, {"Keypad 7", 89, 71}, {"Keypad enter", 76, 96},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyMap::evdevFromVirtual(c.virtualCode), c.evdev) << c.key;
        EXPECT_EQ(KeyMap::virtualFromEvdev(c.evdev), c.virtualCode) << c.key;
        EXPECT_EQ(KeyMap::xKeycodeFromVirtual(c.virtualCode), c.evdev + 8) << c.key;
        EXPECT_EQ(KeyMap::virtualFromXKeycode(static_cast<std::uint8_t>(c.evdev + 8)), c.virtualCode) << c.key;
    }
}

TEST(KeyMap, ModifierKeysMapByRole)
{
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::command), 29u);       // Left Ctrl
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::rightCommand), 97u);  // Right Ctrl
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::control), 125u);      // Left Super
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::option), 56u);        // Left Alt
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::shift), 42u);
    EXPECT_EQ(KeyMap::evdevFromVirtual(KeyMap::capsLock), 58u);
    EXPECT_EQ(KeyMap::modifierFlagOfKey(KeyMap::rightOption), ModifierFlags::option);
    EXPECT_EQ(KeyMap::modifierFlagOfKey(KeyMap::control), ModifierFlags::control);
    EXPECT_EQ(KeyMap::modifierFlagOfKey(0), 0u);
}

TEST(KeyMap, ArrowKeypadAndFunctionKeysCarryTheirOwnFlags)
{
    constexpr std::uint64_t pad = ModifierFlags::numericPad, fn = ModifierFlags::function;
    struct Case {
        const char* key;
        std::uint16_t virtualCode;
        std::uint64_t flags;
    };
    const Case cases[] = {
        {"Left", 123, pad | fn}, {"Right", 124, pad | fn}, {"Down", 125, pad | fn}, {"Up", 126, pad | fn},
        {"Keypad 0", 82, pad},   {"Keypad 9", 92, pad},    {"Keypad enter", 76, pad}, {"Keypad clear", 71, pad},
        {"Keypad =", 81, pad},   {"F1", 122, fn},          {"F12", 111, fn},        {"F20", 90, fn},
        {"Home", 115, fn},       {"End", 119, fn},         {"Page up", 116, fn},    {"Page down", 121, fn},
        {"Forward delete", 117, fn}, {"Help", 114, fn},
        {"K", 40, 0},            {"0", 29, 0},             {"Return", 36, 0},       {"Escape", 53, 0},
        {"Backspace", 51, 0},    {"Space", 49, 0},         {"Command", KeyMap::command, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(KeyMap::flagsOfKey(c.virtualCode), c.flags) << c.key;
}

TEST(KeyMap, TranslationIsOneToOneBothWays)
{
    std::set<std::uint16_t> evdevSeen;
    for (std::uint16_t code = 0; code < 256; ++code) {
        const auto evdev = KeyMap::evdevFromVirtual(code);
        if (!evdev) continue;
        EXPECT_TRUE(evdevSeen.insert(*evdev).second) << "evdev " << *evdev << " twice";
        EXPECT_EQ(KeyMap::virtualFromEvdev(*evdev), code);
    }
    EXPECT_GT(evdevSeen.size(), 100u);
}

TEST(KeyMap, KeysWithoutAnXKeycodeSayNone)
{
    EXPECT_EQ(KeyMap::xKeycodeFromVirtual(KeyMap::function), std::nullopt);  // evdev 464
    EXPECT_EQ(KeyMap::xKeycodeFromVirtual(52), std::nullopt);                // no such key
    EXPECT_EQ(KeyMap::virtualFromXKeycode(3), std::nullopt);
    EXPECT_EQ(KeyMap::virtualFromXKeycode(255), std::nullopt);
}

}  // namespace
