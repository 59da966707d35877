#include "Platform/ModifierMapping.h"

#include "Core/ModifierFlags.h"

#include <array>
#include <utility>

namespace vantrel {

namespace {

constexpr std::array<std::pair<std::uint64_t, unsigned>, 5> xPairs{{
    {ModifierFlags::shift, ModifierMapping::xShift},
    {ModifierFlags::capsLock, ModifierMapping::xLock},
    {ModifierFlags::command, ModifierMapping::xControl},
    {ModifierFlags::option, ModifierMapping::xMod1},
    {ModifierFlags::control, ModifierMapping::xMod4},
}};

const std::array<std::pair<std::uint64_t, Qt::KeyboardModifier>, 4> qtPairs{{
    {ModifierFlags::shift, Qt::ShiftModifier},
    {ModifierFlags::command, Qt::ControlModifier},
    {ModifierFlags::option, Qt::AltModifier},
    {ModifierFlags::control, Qt::MetaModifier},
}};

}  // namespace

std::uint64_t ModifierMapping::flagsFromXState(unsigned state)
{
    std::uint64_t flags = 0;
    for (const auto& [flag, mask] : xPairs)
        if (state & mask) flags |= flag;
    return flags;
}

unsigned ModifierMapping::xStateFromFlags(std::uint64_t flags)
{
    unsigned state = 0;
    for (const auto& [flag, mask] : xPairs)
        if (flags & flag) state |= mask;
    return state;
}

std::uint64_t ModifierMapping::flagsFromQt(Qt::KeyboardModifiers modifiers)
{
    std::uint64_t flags = 0;
    for (const auto& [flag, modifier] : qtPairs)
        if (modifiers.testFlag(modifier)) flags |= flag;
    return flags;
}

Qt::KeyboardModifiers ModifierMapping::qtFromFlags(std::uint64_t flags)
{
    Qt::KeyboardModifiers modifiers;
    for (const auto& [flag, modifier] : qtPairs)
        if (flags & flag) modifiers |= modifier;
    return modifiers;
}

}  // namespace vantrel
