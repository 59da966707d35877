#pragma once

#include "Petal/Editor/ModuleKindUI.h"
#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalEntrySelectionStyle.h"
#include "Petal/Models/PetalModule.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel {

class PetalGraphStore;

// The leaf inspector's "Behavior" rules: which kind a module shows as, the
// module a chosen kind makes of the leaf's current entries, and the limits
// of the directional split.
namespace PetalLeafModules {

// A single action is named after its target where the target has a kind of
// its own (a key, a screen tool, a flow graph); a nested Petal shows as empty.
ModuleKindUI moduleKind(const PetalModule& module);

// The module a kind makes of the leaf's current entries (the entries the
// leaf offers: a collection's disabled ones are dropped). New entries get
// fresh ids; every collection made here wraps. Nothing is written to disk.
PetalModule moduleFor(ModuleKindUI kind, const std::vector<PetalEntry>& current, const PetalGraphStore& graphs);

// A directional split opens for 2 to 6 entries; any other count scrolls.
bool directionalSplitFits(std::size_t entryCount);
// Whether the selection style may be set for a leaf offering this many
// entries: scrolling always, the split only where it fits.
bool acceptsSelectionStyle(PetalEntrySelectionStyle style, std::size_t entryCount);
// The help under the style picker, and whether it warns (the split is
// stored but will not be used).
std::string selectionStyleHelp(PetalEntrySelectionStyle style, std::size_t entryCount);
bool selectionStyleWarns(PetalEntrySelectionStyle style, std::size_t entryCount);

}  // namespace PetalLeafModules

}  // namespace vantrel
