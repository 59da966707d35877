#pragma once

#include "Core/Uuid.h"
#include "Petal/Models/PetalDefinition.h"

#include <optional>
#include <string>

namespace vantrel {

// What presets need of the Petal store: finding the Petals a graph can open
// when a preset is saved, and storing the ones it carries when it is loaded.
class PresetPetalStore {
public:
    virtual ~PresetPetalStore() = default;

    // The Petal with this name (case-insensitive); none when there is none or
    // the store cannot be read.
    virtual std::optional<PetalDefinition> petalNamed(const std::string& name) = 0;
    // The stored Petal with this id, read and checked; none on any failure.
    virtual std::optional<PetalDefinition> load(const Uuid& id) = 0;
    virtual bool contains(const Uuid& id) = 0;
    // Stores the Petal (backing up one it replaces); false when refused.
    virtual bool save(const PetalDefinition& petal) = 0;
};

}  // namespace vantrel
