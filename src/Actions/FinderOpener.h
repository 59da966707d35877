#pragma once

#include "Actions/ActionExecutionError.h"

#include <optional>
#include <string>

namespace vantrel {

// Opens a folder in the desktop's file manager, after expanding a leading
// "~" or "~name". The path never passes through a shell: it is handed over
// as a file URL.
class FinderOpener {
public:
    static std::optional<ActionExecutionError> open(const std::string& path);
};

}  // namespace vantrel
