#pragma once

#include "Core/TriggerDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A trigger that runs one of its connected action nodes per firing, stepping
// through them in `direction`.
struct CycleTriggerDefinition {
    enum class CycleDirection { forward, backward, alternate };

    TriggerDescriptor trigger;
    std::string name;
    CycleDirection direction = CycleDirection::forward;
    std::optional<std::string> appScope;

    // "Forward", "Backward", "Alternate"; parsing is exact.
    static std::string_view directionText(CycleDirection direction);
    static std::optional<CycleDirection> parseDirection(std::string_view text);

    void write(json::Writer& writer) const;
    static CycleTriggerDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
