#pragma once

#include "Core/ActionDefinition.h"
#include "Core/CycleTriggerDefinition.h"
#include "Core/DelayDefinition.h"
#include "Core/LabelDefinition.h"
#include "Core/SequenceTriggerDefinition.h"
#include "Core/TriggerDefinition.h"

#include <optional>

class QSettings;

namespace vantrel {

// One stored default definition per node kind, so that a configured node can
// become the template for new nodes of its kind. Each is the compact JSON of
// the definition, kept as bytes in the user defaults. Silent by design: a
// definition that cannot be written is not stored, and an entry that is
// missing or unreadable loads as none so callers fall back to their own.
class NodeDefaults {
public:
    explicit NodeDefaults(QSettings& settings);
    static NodeDefaults& shared();

    void saveDefault(const TriggerDefinition& definition);
    std::optional<TriggerDefinition> loadDefaultTrigger() const;
    void saveDefault(const ActionDefinition& definition);
    std::optional<ActionDefinition> loadDefaultAction() const;
    void saveDefault(const DelayDefinition& definition);
    std::optional<DelayDefinition> loadDefaultDelay() const;
    void saveDefault(const LabelDefinition& definition);
    std::optional<LabelDefinition> loadDefaultLabel() const;
    void saveDefault(const CycleTriggerDefinition& definition);
    std::optional<CycleTriggerDefinition> loadDefaultCycleTrigger() const;
    void saveDefault(const SequenceTriggerDefinition& definition);
    std::optional<SequenceTriggerDefinition> loadDefaultSequenceTrigger() const;

private:
    template <class Definition>
    void save(const char* key, const Definition& definition);
    template <class Definition>
    std::optional<Definition> load(const char* key) const;

    QSettings& settings_;
};

}  // namespace vantrel
