#include "Petal/Editor/PetalPreviewSelection.h"

#include <algorithm>

namespace vantrel::PetalPreviewSelection {

PetalSelectionSnapshot initial()
{
    PetalSelectionSnapshot snapshot;
    snapshot.inDeadZone = true;
    return snapshot;
}

PetalSelectionSnapshot hovered(const PetalSelectionSnapshot& previous, std::optional<int> index, int leafCount)
{
    PetalSelectionSnapshot next = previous;
    next.directionalEntryIndex.reset();
    if (!index || *index < 0 || *index >= leafCount) {
        next.inDeadZone = true;
        return next;
    }
    next.entryIndex = previous.leafIndex == *index ? previous.entryIndex : 0;
    next.leafIndex = *index;
    next.inDeadZone = false;
    return next;
}

PetalSelectionSnapshot clicked(int index)
{
    PetalSelectionSnapshot snapshot;
    snapshot.leafIndex = index;
    snapshot.entryIndex = 0;
    snapshot.inDeadZone = false;
    return snapshot;
}

std::pair<std::string, std::string> center(const std::optional<PetalDefinition>& draft,
                                           const PetalSelectionSnapshot& selection)
{
    if (!draft) return {"Petal", "Click a leaf"};
    const std::vector<PetalLeaf> leaves = draft->orderedLeaves();
    if (!selection.leafIndex || *selection.leafIndex < 0 || *selection.leafIndex >= static_cast<int>(leaves.size()))
        return {draft->name, "Click a leaf"};
    const PetalLeaf& leaf = leaves[static_cast<std::size_t>(*selection.leafIndex)];
    const std::vector<PetalEntry> entries = leaf.module.entries();
    if (entries.empty()) return {leaf.label, "Empty"};
    if (entries.size() == 1) return {entries.front().name, leaf.label};
    const int last = static_cast<int>(entries.size()) - 1;
    const int k = std::clamp(selection.entryIndex, 0, last);
    return {entries[static_cast<std::size_t>(k)].name,
            std::to_string(k + 1) + " of " + std::to_string(entries.size())};
}

}  // namespace vantrel::PetalPreviewSelection
