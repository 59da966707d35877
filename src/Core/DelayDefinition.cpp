#include "Core/DelayDefinition.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <cmath>

namespace vantrel {

DelayDefinition::DelayDefinition(double delaySeconds, std::string name)
    : delaySeconds(std::isnan(delaySeconds) || delaySeconds < minDelaySeconds ? minDelaySeconds : delaySeconds),
      name(std::move(name))
{
}

void DelayDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("delaySeconds", delaySeconds);
    writer.member("name", name);
    writer.endObject();
}

DelayDefinition DelayDefinition::fromJson(const json::Reader& reader)
{
    DelayDefinition out(minDelaySeconds, reader.get<std::string>("name"));
    out.delaySeconds = reader.get<double>("delaySeconds");
    return out;
}

}  // namespace vantrel
