#include "Core/DelayDefinition.h"

#include "Core/Json/JsonReader.h"

#include <cmath>

namespace vantrel {

DelayDefinition::DelayDefinition(double delaySeconds, std::string name)
    : delaySeconds(std::isnan(delaySeconds) || delaySeconds < minDelaySeconds ? minDelaySeconds : delaySeconds),
      name(std::move(name))
{
}

Json DelayDefinition::toJson() const
{
    Json out = Json::object();
    out["delaySeconds"] = delaySeconds;
    out["name"] = name;
    return out;
}

DelayDefinition DelayDefinition::fromJson(const json::Reader& reader)
{
    DelayDefinition out(minDelaySeconds, reader.get<std::string>("name"));
    out.delaySeconds = reader.get<double>("delaySeconds");
    return out;
}

}  // namespace vantrel
