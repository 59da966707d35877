#pragma once

#include "Petal/Models/PetalDefinition.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Names in the Petal library. The store keeps only one Petal of each name
// (letter case ignored) and removes the others when the editor reloads, so
// the editor never gives a Petal a name that another one has.
namespace PetalLibraryNames {

// Whether two names count as the same for the store's pruning: equal after
// lower-casing.
bool sameName(std::string_view a, std::string_view b);

// The first Petal of `petals`, other than the one with `exceptID`, whose
// name is the same as `name`; none when there is no such Petal.
const PetalDefinition* otherPetalNamed(std::string_view name, const std::vector<PetalDefinition>& petals,
                                       std::optional<Uuid> exceptID = std::nullopt);

// `base` when no Petal has that name, else `base` followed by " 2", " 3"...,
// the first that none has.
std::string freeName(const std::string& base, const std::vector<PetalDefinition>& petals);

// A library row's text: the Petal's name, followed by " (k)" when several
// listed Petals have exactly that name (k counts them in list order from 1).
std::string uniqueDisplayName(const PetalDefinition& petal, const std::vector<PetalDefinition>& petals);

// The message shown when a name is refused because another Petal has it.
std::string nameTakenMessage(std::string_view name);

}  // namespace PetalLibraryNames

}  // namespace vantrel
