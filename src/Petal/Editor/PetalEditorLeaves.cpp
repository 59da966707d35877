#include "Petal/Editor/PetalEditorLeaves.h"

#include "Petal/Editor/PetalEditorController.h"
#include "Petal/Editor/PetalEntryList.h"
#include "Petal/Editor/PetalLeafBearing.h"
#include "Petal/Editor/PetalLeafModules.h"

#include <algorithm>

namespace vantrel {

namespace {

PetalLeaf* findLeaf(PetalDefinition& petal, const Uuid& leafID)
{
    const auto found = std::find_if(petal.leaves.begin(), petal.leaves.end(),
                                    [&leafID](const PetalLeaf& leaf) { return leaf.id == leafID; });
    return found == petal.leaves.end() ? nullptr : &*found;
}

}  // namespace

std::optional<PetalLeaf> PetalEditorLeaves::leaf(const Uuid& leafID) const
{
    if (!editor_.draft()) return std::nullopt;
    for (const PetalLeaf& stored : editor_.draft()->leaves)
        if (stored.id == leafID) return stored;
    return std::nullopt;
}

template <class Change>
void PetalEditorLeaves::editLeaf(const Uuid& leafID, Change&& change)
{
    editor_.editDraft([&](PetalDefinition& petal) {
        if (PetalLeaf* stored = findLeaf(petal, leafID)) change(*stored);
    });
}

void PetalEditorLeaves::setLabel(const Uuid& leafID, const std::string& label)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) { leaf.label = label; });
}

void PetalEditorLeaves::setSymbolName(const Uuid& leafID, const std::string& symbolName)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) {
        leaf.symbolName = symbolName.empty() ? std::nullopt : std::optional<std::string>(symbolName);
    });
}

void PetalEditorLeaves::setEnabled(const Uuid& leafID, bool enabled)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) { leaf.enabled = enabled; });
}

void PetalEditorLeaves::setBearing(const Uuid& leafID, double degrees)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) { leaf.bearingDegrees = degrees; });
}

void PetalEditorLeaves::setBearingFromSlider(const Uuid& leafID, double sliderValue)
{
    setBearing(leafID, PetalLeafBearing::sliderValueToStore(sliderValue));
}

void PetalEditorLeaves::setSelectionStyle(const Uuid& leafID, PetalEntrySelectionStyle style)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) {
        if (PetalLeafModules::acceptsSelectionStyle(style, leaf.module.entries().size()))
            leaf.entrySelectionStyle = style;
    });
}

std::optional<Uuid> PetalEditorLeaves::listedEntryID(const Uuid& leafID, bool last) const
{
    const std::optional<PetalLeaf> stored = leaf(leafID);
    if (!stored) return std::nullopt;
    const std::vector<PetalEntry> listed = stored->module.entries();
    if (listed.empty()) return std::nullopt;
    return last ? listed.back().id : listed.front().id;
}

void PetalEditorLeaves::setModuleKind(const Uuid& leafID, ModuleKindUI kind)
{
    const PetalGraphStore& graphs = *editor_.services().graphs;
    editLeaf(leafID, [&](PetalLeaf& leaf) {
        leaf.module = PetalLeafModules::moduleFor(kind, leaf.module.entries(), graphs);
    });
    editor_.setSelectedEntryID(listedEntryID(leafID, false));
}

void PetalEditorLeaves::addEntry(const Uuid& leafID)
{
    const PetalGraphStore& graphs = *editor_.services().graphs;
    editLeaf(leafID, [&](PetalLeaf& leaf) {
        PetalEntry added = PetalEntryList::newEntry(PetalLeafModules::moduleKind(leaf.module), graphs);
        leaf.module = PetalEntryList::withEntryAdded(leaf.module, std::move(added), graphs);
    });
    editor_.setSelectedEntryID(listedEntryID(leafID, true));
}

void PetalEditorLeaves::deleteEntry(const Uuid& leafID, const Uuid& entryID)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) { leaf.module = PetalEntryList::withoutEntry(leaf.module, entryID); });
    editor_.setSelectedEntryID(std::nullopt);
}

void PetalEditorLeaves::moveEntries(const Uuid& leafID, const std::set<int>& sources, int destination)
{
    editLeaf(leafID, [&](PetalLeaf& leaf) {
        leaf.module = PetalEntryList::withEntriesMoved(leaf.module, sources, destination);
    });
}

void PetalEditorLeaves::selectEntry(const Uuid& entryID) { editor_.setSelectedEntryID(entryID); }

bool PetalEditorLeaves::canDeleteLeaf() const
{
    return editor_.draft() && editor_.draft()->leaves.size() > minimumLeafCount;
}

void PetalEditorLeaves::deleteLeaf(const Uuid& leafID)
{
    if (!canDeleteLeaf()) return;
    editor_.editDraft([&](PetalDefinition& petal) {
        std::erase_if(petal.leaves, [&leafID](const PetalLeaf& leaf) { return leaf.id == leafID; });
        for (std::size_t i = 0; i < petal.leaves.size(); ++i)
            petal.leaves[i].order = static_cast<std::int64_t>(i);
        petal.layout.leafCount = static_cast<std::int64_t>(petal.leaves.size());
    });
    const std::vector<PetalLeaf> ordered = editor_.draft()->orderedLeaves();
    editor_.setSelectedLeafID(ordered.empty() ? std::nullopt : std::optional<Uuid>(ordered.front().id));
    editor_.setSelectedEntryID(std::nullopt);
}

}  // namespace vantrel
