#include "Core/TriggerDefinition.h"

#include "Core/Json/JsonReader.h"

namespace vantrel {

Json TriggerDefinition::toJson() const
{
    Json out = Json::object();
    out["trigger"] = trigger.toJson();
    out["name"] = name;
    if (appScope) out["appScope"] = *appScope;
    return out;
}

TriggerDefinition TriggerDefinition::fromJson(const json::Reader& reader)
{
    return TriggerDefinition{reader.get<TriggerDescriptor>("trigger"), reader.get<std::string>("name"),
                             reader.getOptional<std::string>("appScope")};
}

}  // namespace vantrel
