#include "Petal/Persistence/PetalMigration.h"

#include "Petal/Persistence/PetalStoreError.h"

#include <string>

namespace vantrel::PetalMigration {

PetalDefinition migrate(PetalDefinition petal)
{
    constexpr auto current = PetalDefinition::currentSchemaVersion;
    if (petal.schemaVersion > current) {
        throw PetalStoreError::invalidPetal("Petal schema version " + std::to_string(petal.schemaVersion)
                                            + " is newer than supported " + std::to_string(current) + ".");
    }
    petal.schemaVersion = current;
    return petal;
}

}  // namespace vantrel::PetalMigration
