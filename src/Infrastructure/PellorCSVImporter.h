#pragma once

#include "Core/Graph.h"
#include "Core/Point.h"

#include <string_view>

namespace vantrel {

// Imports a CSV mapping export (a header line, then one mapping a line) as
// trigger and action node pairs stacked in a column. Rows that cannot be
// read are skipped silently; the graph is only ever appended to.
namespace PellorCSVImporter {

// Appends one trigger node, one action node and a connection per imported
// row, starting at `origin` and 110 units lower for each following row.
// Returns how many rows were imported; 0 leaves the graph as it was.
int importCSV(std::string_view text, Graph& graph, Point origin = {200, 200});

}  // namespace PellorCSVImporter

}  // namespace vantrel
