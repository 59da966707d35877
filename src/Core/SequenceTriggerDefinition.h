#pragma once

#include "Core/TriggerDescriptor.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; class Writer; }

// A trigger that runs its connected chain `iterations` times with
// `repeatDelay` seconds between runs, until done or cancelled.
struct SequenceTriggerDefinition {
    static constexpr std::int64_t minIterations = 1;
    static constexpr double minRepeatDelay = 0.1;

    // Clamps: fewer than 1 iteration becomes 1, a repeat delay below 0.1 s
    // (or NaN) becomes 0.1 s. Values read from a file are kept as stored.
    SequenceTriggerDefinition(TriggerDescriptor trigger, std::string name, std::int64_t iterations = 1,
                              double repeatDelay = 0.5, std::optional<std::string> appScope = std::nullopt,
                              std::optional<TriggerDescriptor> cancelTrigger = std::nullopt);

    TriggerDescriptor trigger;
    std::string name;
    std::int64_t iterations;
    double repeatDelay;
    std::optional<std::string> appScope;
    std::optional<TriggerDescriptor> cancelTrigger;  // stops a running sequence

    void write(json::Writer& writer) const;
    static SequenceTriggerDefinition fromJson(const json::Reader& reader);
};

}  // namespace vantrel
