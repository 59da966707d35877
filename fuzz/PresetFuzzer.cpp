// Preset files: the graph with the Petals it shows, pretty-printed with sorted keys.
#include "FuzzSupport.h"

#include "Engine/VantrelPresetDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::checkRoundTrip(
        fuzz::text(data, size), [](std::string_view t) { return json::decodeDocument<VantrelPresetDocument>(t); },
        {.pretty = true, .sortKeys = true});
    return 0;
}
