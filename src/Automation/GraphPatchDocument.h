#pragma once

#include "Automation/GraphPatchOperation.h"
#include "Automation/PatchDocument.h"

namespace vantrel {

// A graph patch: changes to one flow graph.
using GraphPatchDocument = PatchDocument<GraphPatchOperation>;

}  // namespace vantrel
