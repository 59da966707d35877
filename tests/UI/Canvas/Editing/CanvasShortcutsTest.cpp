#include "UI/Canvas/Editing/CanvasShortcuts.h"

#include "Core/ModifierFlags.h"

#include <gtest/gtest.h>

namespace vantrel::test {
namespace {

using enum CanvasKeyCommand;
using S = CanvasShortcuts;
constexpr std::uint64_t cmd = ModifierFlags::command, shift = ModifierFlags::shift, opt = ModifierFlags::option,
                        ctrl = ModifierFlags::control, caps = ModifierFlags::capsLock, fn = ModifierFlags::function;
constexpr std::uint16_t keypad0 = 82, keyF = 3;

struct KeyCase {
    const char* what;
    std::uint16_t key;
    std::uint64_t modifiers;
    bool textFocus;
    std::optional<CanvasKeyCommand> expected;
};

TEST(CanvasShortcutsTest, KeyAndModifierTable)
{
    const KeyCase cases[] = {
        {"T adds a trigger", S::keyT, 0, false, addTrigger},
        {"A adds an action", S::keyA, 0, false, addAction},
        {"C adds a cycle trigger", S::keyC, 0, false, addCycleTrigger},
        {"S adds a sequence trigger", S::keyS, 0, false, addSequenceTrigger},
        {"D adds a delay", S::keyD, 0, false, addDelay},
        {"Caps Lock does not stop T", S::keyT, caps, false, addTrigger},
        {"Shift-T passes on", S::keyT, shift, false, std::nullopt},
        {"Control-T passes on", S::keyT, ctrl, false, std::nullopt},
        {"Option-T passes on", S::keyT, opt, false, std::nullopt},
        {"Command-T passes on", S::keyT, cmd, false, std::nullopt},
        {"T types into a text field", S::keyT, 0, true, std::nullopt},
        {"F is no canvas key", keyF, 0, false, std::nullopt},
        {"Space pans", S::keySpace, 0, false, startSpacePan},
        {"Space types into a text field", S::keySpace, 0, true, std::nullopt},
        {"Option-G toggles the grid", S::keyG, opt, false, toggleGrid},
        {"Command-Option-G toggles the grid", S::keyG, opt | cmd, false, toggleGrid},
        {"Option-G also while typing", S::keyG, opt, true, toggleGrid},
        {"G alone passes on", S::keyG, 0, false, std::nullopt},
        {"Escape", S::keyEscape, 0, false, clearAndCancel},
        {"Escape also while typing", S::keyEscape, 0, true, clearAndCancel},
        {"Command-A selects all", S::keyA, cmd, false, selectAll},
        {"Command-Shift-A selects all", S::keyA, cmd | shift, false, selectAll},
        {"Command-A reaches a text field", S::keyA, cmd, true, std::nullopt},
        {"Backspace deletes", S::keyBackspace, 0, false, deleteSelection},
        {"Shift-Backspace acts like Backspace", S::keyBackspace, shift, false, deleteSelection},
        {"Backspace reaches a text field", S::keyBackspace, 0, true, std::nullopt},
        {"Delete deletes", S::keyDelete, 0, false, deleteSelection},
        {"Delete as a keyboard reports it, with the function flag", S::keyDelete, fn, false, deleteSelection},
        {"Shift-Delete acts like Delete", S::keyDelete, shift | fn, false, deleteSelection},
        {"Delete reaches a text field", S::keyDelete, fn, true, std::nullopt},
        {"0 switches", S::key0, 0, false, toggleEnabled},
        {"Command-0 acts like 0", S::key0, cmd, false, toggleEnabled},
        {"keypad 0 is no shortcut", keypad0, 0, false, std::nullopt},
        {"0 reaches a text field", S::key0, 0, true, std::nullopt},
        {"Command-S saves", S::keyS, cmd, false, save},
        {"Command-S also while typing", S::keyS, cmd, true, save},
        {"Command-S with Caps Lock passes on", S::keyS, cmd | caps, false, std::nullopt},
        {"Command-Shift-S passes on", S::keyS, cmd | shift, false, std::nullopt},
        {"Command-S with Fn passes on", S::keyS, cmd | fn, false, std::nullopt},
        {"Shift-S passes on", S::keyS, shift, false, std::nullopt},
        {"Command-R resets the view", S::keyR, cmd, false, resetView},
        {"Command-R also while typing", S::keyR, cmd, true, resetView},
        {"Command-Option-R passes on", S::keyR, cmd | opt, false, std::nullopt},
        {"R alone passes on", S::keyR, 0, false, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CanvasShortcuts::keyDown(c.key, c.modifiers, c.textFocus), c.expected) << c.what;
}

}  // namespace
}  // namespace vantrel::test
