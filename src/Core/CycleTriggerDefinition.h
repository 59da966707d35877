#pragma once

#include "Core/Json/Json.h"
#include "Core/TriggerDescriptor.h"

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {
namespace json { class Reader; }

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

    Json toJson() const;
    static CycleTriggerDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
