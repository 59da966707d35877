#pragma once

#include "Core/OutputType.h"
#include "Petal/Editor/OutputKindUI.h"
#include "Petal/Editor/TargetKindUI.h"
#include "Petal/Models/PetalEntry.h"
#include "Petal/Models/PetalTarget.h"

#include <string>

namespace vantrel {

class PetalGraphStore;

// What the entry inspector's "Target" and "Action" menus show for an entry
// and what choosing a kind writes.
namespace PetalEntryTargets {

// The kind a target shows as: a key action is "Key Command", every other
// action and a nested Petal are "Vantrel Action".
TargetKindUI targetKind(const PetalTarget& target);
// The kind an action shows as; mouse, MIDI and show-Petal actions show as
// opening a folder.
OutputKindUI outputKind(const OutputType& output);
// A freshly chosen action of a kind: "~/Documents", the desktop's web
// browser (an empty id when it names none), key code 0 with no modifiers, or empty text typed 5 ms apart.
OutputType defaultOutput(OutputKindUI kind);

// The entry's graph file in the graph store's folder, as a plain path.
std::string graphPath(const Uuid& entryID, const PetalGraphStore& graphs);
// A flow target that runs the entry's own graph: the entry's id, its graph
// file's path (shown only; the file is found by the id) and its name.
PetalTarget::Flow flowTarget(const PetalEntry& entry, const PetalGraphStore& graphs);

// A freshly chosen target of a kind for this entry; the fields the old
// target held are not carried over.
PetalTarget defaultTarget(TargetKindUI kind, const PetalEntry& entry, const PetalGraphStore& graphs);
// Gives the entry that target. The three screen tools also name an entry
// whose name is empty and give a symbol to one that has none.
void applyTargetKind(PetalEntry& entry, TargetKindUI kind, const PetalGraphStore& graphs);

}  // namespace PetalEntryTargets

}  // namespace vantrel
