#include "Core/ActionDefinition.h"

#include "Core/Json/JsonReader.h"

namespace vantrel {

Json ActionDefinition::toJson() const
{
    Json out = Json::object();
    out["output"] = output.toJson();
    out["name"] = name;
    out["midiDestinations"] = midiDestinations;
    return out;
}

ActionDefinition ActionDefinition::fromJson(const json::Reader& reader)
{
    ActionDefinition out{reader.get<OutputType>("output"), reader.get<std::string>("name"), {}};
    for (const auto& element : reader["midiDestinations"].elements())
        out.midiDestinations.push_back(element.integer<std::uint32_t>());
    return out;
}

}  // namespace vantrel
