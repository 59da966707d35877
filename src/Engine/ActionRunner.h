#pragma once

#include "Core/ActionDefinition.h"

#include <cstdint>
#include <optional>

namespace vantrel {

// How the engine has its action nodes performed. The application's runner
// hands them to the action executor; tests record them.
class ActionRunner {
public:
    enum class Outcome { performed, failed, accessibilityDenied };

    virtual ~ActionRunner() = default;
    // `value` is the input's value (a MIDI value, 0 otherwise); `magnitude`
    // the size of a gesture, none for other input.
    virtual Outcome run(const ActionDefinition& action, std::uint8_t value, std::optional<double> magnitude) = 0;
};

}  // namespace vantrel
