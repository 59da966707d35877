#include "TavlinTheme/Looks/LookCatalogue.h"

#include "TavlinTheme/Looks/PaletteTables.h"

#include <vector>

namespace tavlin {

const Look& catalogueLook(LookId id)
{
    // Built together on first use; the initialisation of a local static is
    // thread-safe, so concurrent first uses build them once.
    static const std::vector<Look> looks = [] {
        std::vector<Look> built;
        built.reserve(lookCount);
        for (const LookId each : allLookIds())
            built.emplace_back(resolvePalette(isDerivedPalette(each) ? derivedPaletteSpec(each) : fixedPaletteSpec(each)));
        return built;
    }();
    return looks[static_cast<std::size_t>(id)];
}

}  // namespace tavlin
