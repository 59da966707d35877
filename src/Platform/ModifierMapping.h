#pragma once

#include <Qt>

#include <cstdint>

namespace vantrel {

// The modifier flag word of documents against the modifier states of Linux,
// following Qt's cross-platform convention: command is Ctrl, control is
// Super (Meta), option is Alt, shift is Shift. Caps Lock is the caps-lock
// flag; NumLock never enters a flag word.
class ModifierMapping {
public:
    // Core X modifier masks.
    static constexpr unsigned xShift = 1u << 0;
    static constexpr unsigned xLock = 1u << 1;
    static constexpr unsigned xControl = 1u << 2;
    static constexpr unsigned xMod1 = 1u << 3;  // Alt
    static constexpr unsigned xMod2 = 1u << 4;  // NumLock
    static constexpr unsigned xMod4 = 1u << 6;  // Super

    static std::uint64_t flagsFromXState(unsigned state);
    static unsigned xStateFromFlags(std::uint64_t flags);

    static std::uint64_t flagsFromQt(Qt::KeyboardModifiers modifiers);
    static Qt::KeyboardModifiers qtFromFlags(std::uint64_t flags);
};

}  // namespace vantrel
