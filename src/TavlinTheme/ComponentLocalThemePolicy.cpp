#include "TavlinTheme/ComponentLocalThemePolicy.h"

namespace tavlin::ComponentLocalThemePolicy {

std::string effectiveThemeId(const std::optional<std::string>& localThemeId, const std::string& globalThemeId,
                             const std::set<std::string>& knownThemeIds)
{
    if (localThemeId && knownThemeIds.contains(*localThemeId)) return *localThemeId;
    return globalThemeId;
}

bool clearsLocalThemeOnGlobalChange(const std::optional<std::string>&, bool) { return false; }

}  // namespace tavlin::ComponentLocalThemePolicy
