#include "Core/SequenceTriggerDefinition.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <cmath>

namespace vantrel {

SequenceTriggerDefinition::SequenceTriggerDefinition(TriggerDescriptor trigger, std::string name,
                                                     std::int64_t iterations, double repeatDelay,
                                                     std::optional<std::string> appScope,
                                                     std::optional<TriggerDescriptor> cancelTrigger)
    : trigger(std::move(trigger)),
      name(std::move(name)),
      iterations(iterations < minIterations ? minIterations : iterations),
      repeatDelay(std::isnan(repeatDelay) || repeatDelay < minRepeatDelay ? minRepeatDelay : repeatDelay),
      appScope(std::move(appScope)),
      cancelTrigger(std::move(cancelTrigger))
{
}

void SequenceTriggerDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("trigger", trigger);
    writer.member("name", name);
    writer.member("iterations", iterations);
    writer.member("repeatDelay", repeatDelay);
    if (appScope) writer.member("appScope", *appScope);
    writer.optionalMember("cancelTrigger", cancelTrigger);
    writer.endObject();
}

SequenceTriggerDefinition SequenceTriggerDefinition::fromJson(const json::Reader& reader)
{
    SequenceTriggerDefinition out(reader.get<TriggerDescriptor>("trigger"), reader.get<std::string>("name"));
    out.iterations = reader.get<std::int64_t>("iterations");
    out.repeatDelay = reader.get<double>("repeatDelay");
    out.appScope = reader.getOptional<std::string>("appScope");
    out.cancelTrigger = reader.getOptional<TriggerDescriptor>("cancelTrigger");
    return out;
}

}  // namespace vantrel
