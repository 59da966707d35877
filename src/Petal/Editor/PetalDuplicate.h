#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalDefinition.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

class PetalGraphStore;

// Copies of Petals that share nothing with their original. An entry's flow
// graph is stored under the entry's id, so a copy whose entries kept their
// ids would edit the original's graphs; every entry of a copy gets a new id
// and its own copy of the graph file.
namespace PetalDuplicate {

// Gives every entry of `petal` a new id; a flow target that named its
// entry's id (and graph path) names the new ones. Answers the (old, new)
// id of each entry, in leaf and entry order. `graphPath` gives the graph
// file path of an entry id.
std::vector<std::pair<Uuid, Uuid>> renewEntryIDs(PetalDefinition& petal,
                                                 const std::function<std::string(const Uuid&)>& graphPath);

// A copy of `source` under a new id with the given name, its entries renewed
// and every graph file of the original's entries copied to the new ids.
// When a copy fails, the graph files already copied are removed and the
// store's error is passed on.
PetalDefinition make(const PetalDefinition& source, std::string name, const PetalGraphStore& graphs);

// Removes the graph files of a copy's entries, for a copy that is not kept;
// failures are passed over.
void discardGraphs(const PetalDefinition& copy, const PetalGraphStore& graphs);

}  // namespace PetalDuplicate

}  // namespace vantrel
