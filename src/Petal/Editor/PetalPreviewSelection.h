#pragma once

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Runtime/PetalSelectionSnapshot.h"

#include <optional>
#include <string>
#include <utility>

namespace vantrel {

// What the editor's live preview highlights and writes into its centre, as
// the pointer moves over the flower. Leaf indices count the ordered
// (enabled) leaves.
namespace PetalPreviewSelection {

// Before anything is hovered: no leaf, the first entry, pointer in the centre.
PetalSelectionSnapshot initial();

// The pointer moved onto the leaf at `index`, or off every leaf (none, or an
// index the Petal no longer has): the last leaf stays chosen, only the
// centre flag changes. The entry is kept while the pointer stays on one leaf.
PetalSelectionSnapshot hovered(const PetalSelectionSnapshot& previous, std::optional<int> index, int leafCount);

// A click on the leaf at `index`: that leaf, its first entry, out of the centre.
PetalSelectionSnapshot clicked(int index);

// The two texts of the flower's centre: the hovered leaf's entry (with
// "k of n" for several entries, the leaf's label for one), the leaf's label
// and "Empty" for a leaf without entries, else the Petal's name and
// "Click a leaf".
std::pair<std::string, std::string> center(const std::optional<PetalDefinition>& draft,
                                           const PetalSelectionSnapshot& selection);

}  // namespace PetalPreviewSelection

}  // namespace vantrel
