#include "UI/Canvas/Editing/CanvasShortcuts.h"

#include "Core/ModifierFlags.h"

namespace vantrel {

std::optional<CanvasKeyCommand> CanvasShortcuts::keyDown(std::uint16_t keyCode, std::uint64_t modifiers,
                                                         bool textInputFocus)
{
    using enum CanvasKeyCommand;
    constexpr std::uint64_t fourModifiers =
        ModifierFlags::shift | ModifierFlags::control | ModifierFlags::option | ModifierFlags::command;
    const bool exactlyCommand = (modifiers & 0xFFFF0000u) == ModifierFlags::command;
    const std::optional<CanvasKeyCommand> passOn;

    if (keyCode == keySpace) return textInputFocus ? passOn : startSpacePan;
    if (keyCode == keyG && (modifiers & ModifierFlags::option)) return toggleGrid;
    if (keyCode == keyEscape) return clearAndCancel;
    if (keyCode == keyA && (modifiers & ModifierFlags::command)) return textInputFocus ? passOn : selectAll;
    if (keyCode == keyBackspace || keyCode == keyDelete) return textInputFocus ? passOn : deleteSelection;
    if (keyCode == key0) return textInputFocus ? passOn : toggleEnabled;
    if (keyCode == keyS && exactlyCommand) return save;
    if (keyCode == keyR && exactlyCommand) return resetView;
    if ((modifiers & fourModifiers) != 0 || textInputFocus) return passOn;
    switch (keyCode) {
    case keyT: return addTrigger;
    case keyA: return addAction;
    case keyC: return addCycleTrigger;
    case keyS: return addSequenceTrigger;
    case keyD: return addDelay;
    default: return passOn;
    }
}

}  // namespace vantrel
