#pragma once

#include "Engine/PresetPetalStore.h"

namespace vantrel {

class PetalStore;

// The engine's presets reach the Petal files through this: the Petal store
// behind the small interface presets use, with each refusal turned into
// "none" or false (and a console line for a Petal that was not stored).
class StoredPresetPetals final : public PresetPetalStore {
public:
    explicit StoredPresetPetals(PetalStore& store);

    std::optional<PetalDefinition> petalNamed(const std::string& name) override;
    std::optional<PetalDefinition> load(const Uuid& id) override;
    bool contains(const Uuid& id) override;
    bool save(const PetalDefinition& petal) override;

private:
    PetalStore& store_;
};

}  // namespace vantrel
