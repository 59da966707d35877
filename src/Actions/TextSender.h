#pragma once

#include "Actions/ActionExecutionError.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {

// Types a text one user-perceived character at a time (a base character with
// its combining marks, or a whole emoji sequence), whatever the keyboard
// layout, with an optional pause of up to 100 ms after each character.
class TextSender {
public:
    static constexpr std::int64_t maximumIntervalMilliseconds = 100;

    // `text` is UTF-8. The text itself is never logged, only its length.
    static std::optional<ActionExecutionError> fire(const std::string& text, std::int64_t intervalMilliseconds);
};

}  // namespace vantrel
