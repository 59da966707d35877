#pragma once

#include <optional>
#include <set>
#include <string>

namespace tavlin {

// Which theme a component draws with when it may carry a theme of its own.
namespace ComponentLocalThemePolicy {

// The local theme when it is one of the known themes, else the global one
// (even when the global one is not known either).
std::string effectiveThemeId(const std::optional<std::string>& localThemeId, const std::string& globalThemeId,
                             const std::set<std::string>& knownThemeIds);

// Whether choosing another global theme drops a component's own theme: never.
bool clearsLocalThemeOnGlobalChange(const std::optional<std::string>& localThemeId, bool isLocked);

}  // namespace ComponentLocalThemePolicy

}  // namespace tavlin
