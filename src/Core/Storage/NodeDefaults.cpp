#include "Core/Storage/NodeDefaults.h"

#include "Core/Json/JsonError.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Core/Storage/UserDefaults.h"

#include <QByteArray>
#include <QSettings>

namespace vantrel {

namespace {
constexpr const char* triggerKey = "default_trigger_node";
constexpr const char* actionKey = "default_action_node";
constexpr const char* delayKey = "default_delay_node";
constexpr const char* labelKey = "default_label_node";
constexpr const char* cycleTriggerKey = "default_cycle_trigger_node";
constexpr const char* sequenceTriggerKey = "default_sequence_trigger_node";
}  // namespace

NodeDefaults::NodeDefaults(QSettings& settings) : settings_(settings) {}

NodeDefaults& NodeDefaults::shared()
{
    static NodeDefaults instance(UserDefaults::shared());
    return instance;
}

template <class Definition>
void NodeDefaults::save(const char* key, const Definition& definition)
{
    std::string bytes;
    try {
        bytes = json::writeDocument(definition);
    } catch (const json::EncodeError&) {
        return;  // keep whatever was stored before
    }
    settings_.setValue(QLatin1String(key), QByteArray::fromStdString(bytes));
}

template <class Definition>
std::optional<Definition> NodeDefaults::load(const char* key) const
{
    const QVariant value = settings_.value(QLatin1String(key));
    if (value.typeId() != QMetaType::QByteArray) return std::nullopt;
    try {
        return json::decodeDocument<Definition>(value.toByteArray().toStdString());
    } catch (const json::DecodeError&) {
        return std::nullopt;
    }
}

void NodeDefaults::saveDefault(const TriggerDefinition& d) { save(triggerKey, d); }
std::optional<TriggerDefinition> NodeDefaults::loadDefaultTrigger() const { return load<TriggerDefinition>(triggerKey); }
void NodeDefaults::saveDefault(const ActionDefinition& d) { save(actionKey, d); }
std::optional<ActionDefinition> NodeDefaults::loadDefaultAction() const { return load<ActionDefinition>(actionKey); }
void NodeDefaults::saveDefault(const DelayDefinition& d) { save(delayKey, d); }
std::optional<DelayDefinition> NodeDefaults::loadDefaultDelay() const { return load<DelayDefinition>(delayKey); }
void NodeDefaults::saveDefault(const LabelDefinition& d) { save(labelKey, d); }
std::optional<LabelDefinition> NodeDefaults::loadDefaultLabel() const { return load<LabelDefinition>(labelKey); }
void NodeDefaults::saveDefault(const CycleTriggerDefinition& d) { save(cycleTriggerKey, d); }
std::optional<CycleTriggerDefinition> NodeDefaults::loadDefaultCycleTrigger() const
{
    return load<CycleTriggerDefinition>(cycleTriggerKey);
}
void NodeDefaults::saveDefault(const SequenceTriggerDefinition& d) { save(sequenceTriggerKey, d); }
std::optional<SequenceTriggerDefinition> NodeDefaults::loadDefaultSequenceTrigger() const
{
    return load<SequenceTriggerDefinition>(sequenceTriggerKey);
}

}  // namespace vantrel
