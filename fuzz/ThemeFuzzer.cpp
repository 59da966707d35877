// Colour theme files, the current one (current.json) included.
#include "FuzzSupport.h"

#include "UI/Theme/ThemeConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::checkRoundTrip(fuzz::text(data, size), [](std::string_view t) { return json::decodeDocument<ThemeConfig>(t); });
    return 0;
}
