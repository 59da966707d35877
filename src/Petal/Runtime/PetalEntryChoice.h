#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <optional>

namespace vantrel {

// Which entry a selection on a shown Petal designates. A split leaf is a
// leaf that opens a directional split (its style asks for one and it has 2
// to 6 entries): only a chosen bubble designates one of its entries. Every
// other leaf is a scroll leaf: the entry scrolled to, held to its entries.
namespace PetalEntryChoice {

bool isSplitLeaf(const PetalLeaf& leaf);

// The selected leaf, when the selection names one of the ordered leaves.
std::optional<PetalLeaf> selectedLeaf(const PetalDefinition& definition, const PetalSelectionSnapshot& selection);

// The entry a choice now would run; none without a selected leaf, in the
// dead zone, on an empty leaf, or on a split leaf without a chosen bubble.
std::optional<PetalEntry> chosenEntry(const PetalDefinition& definition, const PetalSelectionSnapshot& selection);

}  // namespace PetalEntryChoice

}  // namespace vantrel
