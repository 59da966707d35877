// Petal files, read as the store reads them: decoded, then brought to the
// current schema.
#include "FuzzSupport.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Persistence/PetalMigration.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    fuzz::checkRoundTrip(
        fuzz::text(data, size),
        [](std::string_view t) { return PetalMigration::migrate(json::decodeDocument<PetalDefinition>(t)); },
        {.pretty = true, .sortKeys = true});
    return 0;
}
