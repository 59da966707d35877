#include "Petal/Models/PetalLeaf.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

void PetalLeaf::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id.toString());
    writer.member("label", label);
    writer.optionalMember("symbolName", symbolName);
    writer.member("order", order);
    writer.member("module", module);
    writer.member("enabled", enabled);
    writer.member("entrySelectionStyle", PetalEntrySelectionStyles::rawValue(entrySelectionStyle));
    writer.optionalMember("bearingDegrees", bearingDegrees);
    writer.endObject();
}

PetalLeaf PetalLeaf::fromJson(const json::Reader& reader)
{
    PetalLeaf leaf;
    if (auto id = reader.getOptional<Uuid>("id")) leaf.id = *id;
    leaf.label = reader.getOptional<std::string>("label").value_or("Leaf");
    leaf.symbolName = reader.getOptional<std::string>("symbolName");
    leaf.order = reader.getOptional<std::int64_t>("order").value_or(0);
    if (auto module = reader.getOptional<PetalModule>("module")) leaf.module = std::move(*module);
    leaf.enabled = reader.getOptional<bool>("enabled").value_or(true);
    if (auto style = reader.optional("entrySelectionStyle"))
        leaf.entrySelectionStyle = PetalEntrySelectionStyles::read(*style);
    leaf.bearingDegrees = reader.getOptional<double>("bearingDegrees");
    return leaf;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalLeaf>::operator()(const vantrel::PetalLeaf& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.id);
    vantrel::hashAppend(seed, value.label);
    vantrel::hashAppend(seed, value.symbolName);
    vantrel::hashAppend(seed, value.order);
    vantrel::hashAppend(seed, value.module);
    vantrel::hashAppend(seed, value.enabled);
    vantrel::hashAppend(seed, vantrel::PetalEntrySelectionStyles::rawValue(value.entrySelectionStyle));
    vantrel::hashAppend(seed, value.bearingDegrees);
    return seed;
}
