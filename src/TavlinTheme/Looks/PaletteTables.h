#pragma once

// Inside the library only: the tables the catalogue's looks are built from.

#include "TavlinTheme/Looks/ColorSpec.h"
#include "TavlinTheme/Looks/LookId.h"

namespace tavlin {

// The table of a fixed-palette look.
PaletteSpec fixedPaletteSpec(LookId id);
// The table of a derived-palette look (SimpleBlueOrange, SimpleGreenPurple,
// SimpleMono).
PaletteSpec derivedPaletteSpec(LookId id);

}  // namespace tavlin
