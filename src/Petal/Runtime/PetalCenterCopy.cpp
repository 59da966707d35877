#include "Petal/Runtime/PetalCenterCopy.h"

#include "Core/CountedNoun.h"
#include "Petal/Runtime/PetalEntryChoice.h"

#include <algorithm>

namespace vantrel {

PetalCenterCopy PetalCenterCopy::of(const PetalDefinition& definition, const PetalSelectionSnapshot& selection,
                                    bool sticky, std::optional<int> expandedSplitLeafIndex)
{
    // A sticky Petal's centre shows its close hint in place of a subtitle.
    if (sticky && selection.inDeadZone) return {definition.name, {}};
    const std::optional<PetalLeaf> leaf = PetalEntryChoice::selectedLeaf(definition, selection);
    if (!leaf) return {definition.name, "Scroll or move to select"};
    const std::vector<PetalEntry> entries = leaf->module.entries();
    const int n = static_cast<int>(entries.size());
    if (n == 0) return {leaf->label, "Empty module"};
    const std::string runHint = sticky ? "Click to run" : "Release or click";

    if (!PetalEntryChoice::isSplitLeaf(*leaf)) {
        if (n == 1) return {entries.front().name, runHint};
        const int k = std::clamp(selection.entryIndex, 0, n - 1);
        return {entries[static_cast<std::size_t>(k)].name,
                std::to_string(k + 1) + " of " + std::to_string(n) + " · scroll"};
    }
    const std::optional<int> bubble = selection.directionalEntryIndex;
    if (bubble && *bubble >= 0 && *bubble < n) return {entries[static_cast<std::size_t>(*bubble)].name, runHint};
    if (expandedSplitLeafIndex == selection.leafIndex) return {leaf->label, "Move onto an action"};
    return {leaf->label, "Hold briefly to open " + countedNoun(static_cast<std::size_t>(n), "action", "actions")};
}

}  // namespace vantrel
