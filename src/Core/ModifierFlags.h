#pragma once

#include <cstdint>

namespace vantrel {

// The modifier flag word that documents store with keys, buttons and
// gestures. Its bit values are fixed by the file format, so presets move
// between machines unchanged; the platform layer translates at its edge.
namespace ModifierFlags {
inline constexpr std::uint64_t capsLock = 0x10000;
inline constexpr std::uint64_t shift = 0x20000;
inline constexpr std::uint64_t control = 0x40000;
inline constexpr std::uint64_t option = 0x80000;
inline constexpr std::uint64_t command = 0x100000;
// Carried by the keypad's keys and the arrow keys themselves.
inline constexpr std::uint64_t numericPad = 0x200000;
// The Fn key: carried on posted events, never pressed as a key of its own;
// also carried by the function, arrow and navigation keys themselves.
inline constexpr std::uint64_t function = 0x800000;
// Bits 0-15 carry device-dependent state that triggers never compare.
inline constexpr std::uint64_t deviceIndependentMask = ~std::uint64_t{0xFFFF};
}  // namespace ModifierFlags

}  // namespace vantrel
