#include "Petal/Runtime/PetalEntryChoice.h"

#include "Petal/Runtime/PetalDirectionalSplitLayout.h"

#include <algorithm>

namespace vantrel::PetalEntryChoice {

bool isSplitLeaf(const PetalLeaf& leaf)
{
    return leaf.entrySelectionStyle == PetalEntrySelectionStyle::directionalSplit
           && PetalDirectionalSplitLayout::isSupported(static_cast<int>(leaf.module.entries().size()));
}

std::optional<PetalLeaf> selectedLeaf(const PetalDefinition& definition, const PetalSelectionSnapshot& selection)
{
    if (!selection.leafIndex) return std::nullopt;
    std::vector<PetalLeaf> leaves = definition.orderedLeaves();
    const int index = *selection.leafIndex;
    if (index < 0 || index >= static_cast<int>(leaves.size())) return std::nullopt;
    return std::move(leaves[static_cast<std::size_t>(index)]);
}

std::optional<PetalEntry> chosenEntry(const PetalDefinition& definition, const PetalSelectionSnapshot& selection)
{
    if (selection.inDeadZone) return std::nullopt;
    const std::optional<PetalLeaf> leaf = selectedLeaf(definition, selection);
    if (!leaf) return std::nullopt;
    std::vector<PetalEntry> entries = leaf->module.entries();
    const int n = static_cast<int>(entries.size());
    if (n == 0) return std::nullopt;
    if (isSplitLeaf(*leaf)) {
        const std::optional<int> bubble = selection.directionalEntryIndex;
        if (!bubble || *bubble < 0 || *bubble >= n) return std::nullopt;
        return std::move(entries[static_cast<std::size_t>(*bubble)]);
    }
    return std::move(entries[static_cast<std::size_t>(std::clamp(selection.entryIndex, 0, n - 1))]);
}

}  // namespace vantrel::PetalEntryChoice
