#include "Petal/Models/PetalEntry.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void PetalEntry::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id.toString());
    writer.member("name", name);
    writer.optionalMember("subtitle", subtitle);
    writer.optionalMember("symbolName", symbolName);
    writer.member("target", target);
    writer.member("enabled", enabled);
    writer.endObject();
}

PetalEntry PetalEntry::fromJson(const json::Reader& reader)
{
    return PetalEntry{
        .id = reader.get<Uuid>("id"),
        .name = reader.get<std::string>("name"),
        .subtitle = reader.getOptional<std::string>("subtitle"),
        .symbolName = reader.getOptional<std::string>("symbolName"),
        .target = reader.get<PetalTarget>("target"),
        .enabled = reader.get<bool>("enabled"),
    };
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalEntry>::operator()(const vantrel::PetalEntry& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.id);
    vantrel::hashAppend(seed, value.name);
    vantrel::hashAppend(seed, value.subtitle);
    vantrel::hashAppend(seed, value.symbolName);
    vantrel::hashAppend(seed, value.target);
    vantrel::hashAppend(seed, value.enabled);
    return seed;
}
