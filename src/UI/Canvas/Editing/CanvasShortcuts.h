#pragma once

#include <cstdint>
#include <optional>

namespace vantrel {

// What a key-down on the canvas asks for. The keys are physical positions
// (virtual key codes), never the characters they type.
enum class CanvasKeyCommand {
    startSpacePan,      // Space
    toggleGrid,         // Option-G, other modifiers allowed
    clearAndCancel,     // Escape: selection cleared, running sequences stopped
    selectAll,          // Command-A, other modifiers allowed
    deleteSelection,    // Delete or Backspace
    toggleEnabled,      // "0" of the main row
    save,               // exactly Command-S
    resetView,          // exactly Command-R
    addTrigger,         // T
    addAction,          // A
    addCycleTrigger,    // C
    addSequenceTrigger, // S
    addDelay,           // D
};

class CanvasShortcuts {
public:
    static constexpr std::uint16_t keyA = 0, keyS = 1, keyD = 2, keyG = 5, keyC = 8, keyR = 15, keyT = 17,
                                   key0 = 29, keySpace = 49, keyBackspace = 51, keyEscape = 53,
                                   keyDelete = 117;

    // The command of a key-down, or none when the key goes on to the rest of
    // the application. Backspace (the key documents call "delete") and the
    // key a PC keyboard labels Delete both delete the selection. Keys that
    // type (Space, Backspace, Delete, "0", the single-letter adds, Command-A)
    // yield to a focused text field; Option-G, Escape, Command-S and
    // Command-R do not. The letters add nodes only with no modifier held
    // (Caps Lock does not count); Command-S and Command-R need Command alone,
    // so Caps Lock or Shift with them passes the key on.
    static std::optional<CanvasKeyCommand> keyDown(std::uint16_t keyCode, std::uint64_t modifiers,
                                                   bool textInputFocus);
};

}  // namespace vantrel
