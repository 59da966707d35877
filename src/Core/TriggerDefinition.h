#pragma once

#include "Core/TriggerDescriptor.h"

#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A plain trigger: fires its connected chain when its input arrives.
struct TriggerDefinition {
    TriggerDescriptor trigger;
    std::string name;
    // Application id that must be frontmost for the trigger to fire; none: any.
    std::optional<std::string> appScope;

    void write(json::Writer& writer) const;
    static TriggerDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
