#pragma once

#include "Actions/ActionExecutionError.h"

#include <optional>
#include <string>

namespace vantrel {

// Brings an application to the front: activates it when it runs, otherwise
// starts it from its desktop entry. The display name only appears in the
// console lines. Main thread only.
class AppLauncher {
public:
    static AppLauncher& shared();

    // Ids compare exactly (case-sensitive); the first running match wins.
    std::optional<ActionExecutionError> switchTo(const std::string& bundleIdentifier, const std::string& appName);

private:
    AppLauncher() = default;
};

}  // namespace vantrel
