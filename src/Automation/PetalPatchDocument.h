#pragma once

#include "Automation/PatchDocument.h"
#include "Automation/PetalPatchOperation.h"

namespace vantrel {

// A Petal patch: the steps that build one Petal.
using PetalPatchDocument = PatchDocument<PetalPatchOperation>;

}  // namespace vantrel
