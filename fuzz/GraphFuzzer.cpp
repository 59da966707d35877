// graph.json, Default.json and the flow graphs of Petal entries.
#include "FuzzSupport.h"

#include "Core/Graph.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::checkRoundTrip(fuzz::text(data, size), [](std::string_view t) { return json::decodeDocument<Graph>(t); });
    return 0;
}
