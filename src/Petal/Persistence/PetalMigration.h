#pragma once

#include "Petal/Models/PetalDefinition.h"

namespace vantrel {

// Brings a decoded Petal to the current schema version. Every version up to
// the current one reads the same way, so older files only get the current
// number; a file from a newer program is refused rather than half-understood.
namespace PetalMigration {

// Throws PetalStoreError (invalidPetal) for a schema newer than the current one.
PetalDefinition migrate(PetalDefinition petal);

}  // namespace PetalMigration

}  // namespace vantrel
