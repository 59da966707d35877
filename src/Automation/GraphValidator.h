#pragma once

#include "Automation/GraphValidationReport.h"

namespace vantrel {
class Graph;

// The checks a graph passes before a patch may write it: errors for
// repeated identifiers and connections that lead nowhere or back to their
// own node, warnings for a graph without a name and enabled nodes that
// nothing connects.
namespace GraphValidator {

GraphValidationReport validate(const Graph& graph);

}  // namespace GraphValidator

}  // namespace vantrel
