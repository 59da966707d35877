#pragma once

#include "Core/Uuid.h"
#include "Petal/Editor/ModuleKindUI.h"
#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalModule.h"
#include "Petal/Models/PetalTarget.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace vantrel {

class PetalGraphStore;

// The rules of a leaf's entry list ("Actions"): what it shows, and how
// adding, deleting and moving entries change the leaf's module. The list
// shows the entries the leaf offers (a collection's enabled ones); the
// changes apply to the module's stored entries.
namespace PetalEntryList {

// "0 actions", "1 action", "3 actions".
std::string countText(std::size_t count);
// "Add" is offered for every kind but an empty leaf and a cursor highlight.
bool canAddEntry(ModuleKindUI kind);
// The list's height: 54 a row, at least 82, at most 240.
int listHeight(std::size_t count);
// The one-line summary under an entry's name.
std::string targetSummary(const PetalTarget& target);
// The entry the inspector shows: the listed entry with the selected id,
// else the first listed one; none when nothing is listed.
std::optional<PetalEntry> selectedEntry(const PetalModule& module, const std::optional<Uuid>& selectedID);

// The entry "Add" makes for a leaf of this kind: "New Entry" opening
// "~/Documents"; "Key" sending key code 0 in a key-command leaf; "New
// Entry" running its own graph in a flow leaf.
PetalEntry newEntry(ModuleKindUI kind, const PetalGraphStore& graphs);
// The module with `added` after its entries: a single action grows into a
// collection (of flow graphs when it ran one, each entry then pointed at its
// own graph), an empty leaf becomes a single action, a nested Petal stays.
PetalModule withEntryAdded(const PetalModule& module, PetalEntry added, const PetalGraphStore& graphs);
// The module without the entry: a single action with it, or a collection
// left with no stored entry, becomes empty.
PetalModule withoutEntry(const PetalModule& module, const Uuid& entryID);
// A collection with the listed entries at `sources` moved in front of the
// listed entry at `destination` (the end when it is the list's length).
// Positions count the listed entries only, so they are mapped onto the
// stored entries, disabled ones included, before the move; positions
// outside the list are ignored. Any other module stays.
PetalModule withEntriesMoved(const PetalModule& module, const std::set<int>& sources, int destination);
// The first stored entry with the id (a single action's, or any of a
// collection's, enabled or not); none when no entry has it.
const PetalEntry* storedEntry(const PetalModule& module, const Uuid& entryID);
// Applies `mutate` to every stored entry with the id (a single action's
// entry, or any of a collection's, enabled or not); false when none has it.
bool mutateEntry(PetalModule& module, const Uuid& entryID, const std::function<void(PetalEntry&)>& mutate);

}  // namespace PetalEntryList

}  // namespace vantrel
