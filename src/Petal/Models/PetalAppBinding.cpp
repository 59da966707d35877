#include "Petal/Models/PetalAppBinding.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void PetalAppBinding::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id.toString());
    writer.member("bundleIdentifier", bundleIdentifier);
    writer.member("appName", appName);
    writer.member("petalID", petalID.toString());
    writer.endObject();
}

PetalAppBinding PetalAppBinding::fromJson(const json::Reader& reader)
{
    return {reader.get<Uuid>("id"), reader.get<std::string>("bundleIdentifier"), reader.get<std::string>("appName"),
            reader.get<Uuid>("petalID")};
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalAppBinding>::operator()(const vantrel::PetalAppBinding& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.id);
    vantrel::hashAppend(seed, value.bundleIdentifier);
    vantrel::hashAppend(seed, value.appName);
    vantrel::hashAppend(seed, value.petalID);
    return seed;
}
