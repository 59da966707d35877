// Petal files, read as the store reads them: decoded, then brought to the
// current schema (a file of a newer schema is refused, as the store does).
#include "FuzzSupport.h"

#include "Petal/Models/PetalDefinition.h"
#include "Petal/Persistence/PetalMigration.h"
#include "Petal/Persistence/PetalStoreError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace vantrel;
    const auto read = [](std::string_view t) {
        PetalDefinition petal = json::decodeDocument<PetalDefinition>(t);
        try {
            return PetalMigration::migrate(std::move(petal));
        } catch (const PetalStoreError& refused) {
            throw json::DecodeError({}, refused.description());
        }
    };
    fuzz::checkRoundTrip(fuzz::text(data, size), read, {.pretty = true, .sortKeys = true});
    return 0;
}
