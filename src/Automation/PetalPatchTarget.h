#pragma once

#include "Petal/Models/PetalTarget.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vantrel {
namespace json { class Reader; }

// The target of a Petal patch entry as the patch writes it: a kind word and
// the few keys that kind uses, each with its own default.
struct PetalPatchTarget {
    std::string targetType;  // "folder", "application", "clipboard", "key", "openFinderPath", "flow"
    std::optional<std::string> path;
    std::optional<std::string> bundleIdentifier;
    std::optional<std::string> appName;
    std::optional<std::string> text;
    std::optional<std::uint16_t> keyCode;
    std::optional<std::uint64_t> modifiers;

    // Reads "targetType" and the optional target keys of an operation object.
    static PetalPatchTarget fromJson(const json::Reader& reader);

    // The Petal target; paths and application ids are kept as given, as
    // data. Fails with PetalAutomationError::invalidPatch on an unknown
    // kind word (compared exactly).
    PetalTarget build() const;
};

}  // namespace vantrel
