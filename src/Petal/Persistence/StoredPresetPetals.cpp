#include "Petal/Persistence/StoredPresetPetals.h"

#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/PetalStoreError.h"
#include "Platform/ConsoleLog.h"

namespace vantrel {

StoredPresetPetals::StoredPresetPetals(PetalStore& store) : store_(store) {}

std::optional<PetalDefinition> StoredPresetPetals::petalNamed(const std::string& name)
{
    try {
        return store_.petalNamed(name);
    } catch (const PetalStoreError&) {
        return std::nullopt;
    }
}

std::optional<PetalDefinition> StoredPresetPetals::load(const Uuid& id)
{
    try {
        return store_.load(id);
    } catch (const PetalStoreError&) {
        return std::nullopt;
    }
}

bool StoredPresetPetals::contains(const Uuid& id)
{
    return store_.contains(id);
}

bool StoredPresetPetals::save(const PetalDefinition& petal)
{
    try {
        store_.save(petal);
        return true;
    } catch (const PetalStoreError& error) {
        ConsoleLog::write("⚠️ PetalStore: Petal \"" + petal.name + "\" was not stored: " + error.description());
        return false;
    }
}

}  // namespace vantrel
