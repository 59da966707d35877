// Flower style files: the current style and the stored ones.
#include "FuzzSupport.h"

#include "Petal/Models/PetalFlowerStyle.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::checkRoundTrip(fuzz::text(data, size),
                         [](std::string_view t) { return json::decodeDocument<PetalFlowerStyle>(t); });
    return 0;
}
