#pragma once

#include "Core/ModifierFlags.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

// How modifier keys are named on screen: the Linux names of the keys the
// stored flags stand for (command is Ctrl, option is Alt, control is Super),
// always in the order Ctrl, Shift, Alt, Super whatever order they were
// pressed in. Only what is shown; the stored flag bits never change.
namespace ModifierNames {

struct Name {
    std::uint64_t flag;
    const char* name;
};
inline constexpr std::array<Name, 4> shown{{
    {ModifierFlags::command, "Ctrl"},
    {ModifierFlags::shift, "Shift"},
    {ModifierFlags::option, "Alt"},
    {ModifierFlags::control, "Super"},
}};

// The names of the set flags joined by "+" ("Ctrl+Alt"); empty when none of
// the four is set. Other bits add nothing.
std::string joined(std::uint64_t modifiers);

// The display text of a key combination, the one used wherever a key is
// shown: the held modifiers and the key's label joined by "+"
// ("Ctrl+Shift+S", "Alt+Super+F5", "Up").
std::string combination(std::uint64_t modifiers, std::string_view keyLabel);

}  // namespace ModifierNames

}  // namespace vantrel
