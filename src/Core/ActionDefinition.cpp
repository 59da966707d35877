#include "Core/ActionDefinition.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void ActionDefinition::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("output", output);
    writer.member("name", name);
    writer.member("midiDestinations", midiDestinations);
    writer.endObject();
}

ActionDefinition ActionDefinition::fromJson(const json::Reader& reader)
{
    ActionDefinition out{reader.get<OutputType>("output"), reader.get<std::string>("name"), {}};
    for (const auto& element : reader["midiDestinations"].elements())
        out.midiDestinations.push_back(element.integer<std::uint32_t>());
    return out;
}

}  // namespace vantrel
