#include "Core/TriggerDefinition.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void TriggerDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("trigger", trigger);
    writer.member("name", name);
    if (appScope) writer.member("appScope", *appScope);
    writer.endObject();
}

TriggerDefinition TriggerDefinition::fromJson(const json::Reader& reader)
{
    return TriggerDefinition{reader.get<TriggerDescriptor>("trigger"), reader.get<std::string>("name"),
                             reader.getOptional<std::string>("appScope")};
}

}  // namespace vantrel
