// CSV files imported as mappings: whatever is imported must leave a flow
// that saves and reads back.
#include "FuzzSupport.h"

#include "Core/Graph.h"
#include "Infrastructure/PellorCSVImporter.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    Graph graph("Imported");
    if (PellorCSVImporter::importCSV(fuzz::text(data, size), graph, {240, 360}) < 1) return 0;
    const std::string written = fuzz::writeOrFail(graph, {});
    fuzz::checkRoundTrip(written, [](std::string_view t) { return json::decodeDocument<Graph>(t); });
    return 0;
}
