#pragma once

#include "Actions/ActionExecutionError.h"
#include "Core/KeyCombo.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

// Posts a key combination: the modifier keys go down one by one, the key is
// pressed and released, the modifier keys come up in reverse order, with the
// short pauses applications need to see each step. Combinations start at
// least 50 ms apart.
class KeySender {
public:
    static std::optional<ActionExecutionError> fire(const KeyCombo& combo);

    // The flags posted events carry: control, option, shift, command and
    // function; every other bit of the word is dropped.
    static std::uint64_t eventFlags(std::uint64_t modifiers);
    // The modifier keys to press, in order: control, option, shift, command.
    static std::vector<std::uint16_t> modifierKeyCodes(std::uint64_t modifiers);
};

}  // namespace vantrel
