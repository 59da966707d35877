#include "Platform/ModifierMapping.h"

#include "Core/ModifierFlags.h"

#include <gtest/gtest.h>

using namespace vantrel;

namespace {

TEST(ModifierMapping, FollowsQtConventionInXStates)
{
    struct Case {
        std::uint64_t flags;
        unsigned state;
    };
    const Case cases[] = {
        {ModifierFlags::command, ModifierMapping::xControl},
        {ModifierFlags::control, ModifierMapping::xMod4},
        {ModifierFlags::option, ModifierMapping::xMod1},
        {ModifierFlags::shift, ModifierMapping::xShift},
        {ModifierFlags::capsLock, ModifierMapping::xLock},
        {ModifierFlags::command | ModifierFlags::shift, ModifierMapping::xControl | ModifierMapping::xShift},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ModifierMapping::xStateFromFlags(c.flags), c.state);
        EXPECT_EQ(ModifierMapping::flagsFromXState(c.state), c.flags);
    }
}

TEST(ModifierMapping, NumLockAndMouseButtonsNeverEnterTheWord)
{
    const unsigned button1 = 1u << 8;
    EXPECT_EQ(ModifierMapping::flagsFromXState(ModifierMapping::xMod2 | button1 | ModifierMapping::xShift),
              ModifierFlags::shift);
}

TEST(ModifierMapping, QtModifiersRoundTrip)
{
    EXPECT_EQ(ModifierMapping::flagsFromQt(Qt::ControlModifier | Qt::MetaModifier),
              ModifierFlags::command | ModifierFlags::control);
    EXPECT_EQ(ModifierMapping::qtFromFlags(ModifierFlags::option | ModifierFlags::shift),
              Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(ModifierMapping::flagsFromQt(Qt::KeypadModifier), 0u);
}

}  // namespace
