#include "Core/CycleTriggerDefinition.h"

#include "Core/EnumText.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

using Direction = CycleTriggerDefinition::CycleDirection;

constexpr EnumText<Direction, 3> directionNames{{{
    {Direction::forward, "Forward"},
    {Direction::backward, "Backward"},
    {Direction::alternate, "Alternate"},
}}};

}  // namespace

std::string_view CycleTriggerDefinition::directionText(CycleDirection direction)
{
    return directionNames.text(direction);
}

std::optional<CycleTriggerDefinition::CycleDirection> CycleTriggerDefinition::parseDirection(std::string_view text)
{
    return directionNames.parse(text);
}

void CycleTriggerDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("trigger", trigger);
    writer.member("name", name);
    writer.member("direction", std::string(directionText(direction)));
    if (appScope) writer.member("appScope", *appScope);
    writer.endObject();
}

CycleTriggerDefinition CycleTriggerDefinition::fromJson(const json::Reader& reader)
{
    return CycleTriggerDefinition{reader.get<TriggerDescriptor>("trigger"), reader.get<std::string>("name"),
                                  directionNames.read(reader["direction"]),
                                  reader.getOptional<std::string>("appScope")};
}

}  // namespace vantrel
