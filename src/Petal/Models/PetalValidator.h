#pragma once

#include "Petal/Models/PetalValidationIssue.h"

#include <vector>

namespace vantrel {

struct PetalDefinition;

// Checks a Petal that reads well for inconsistencies (no name, a leaf count
// out of range, repeated ids, leaf settings the runtime cannot honour).
namespace PetalValidator {

// Every finding, Petal-wide checks first, then leaf after leaf in stored
// order; empty when the Petal is valid. Never fails, never changes the Petal.
std::vector<PetalValidationIssue> validate(const PetalDefinition& petal);

}  // namespace PetalValidator

}  // namespace vantrel
