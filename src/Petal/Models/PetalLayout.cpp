#include "Petal/Models/PetalLayout.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

const PetalLayout& PetalLayout::defaults()
{
    static const PetalLayout value;
    return value;
}

void PetalLayout::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("leafCount", leafCount);
    writer.member("diameter", diameter);
    writer.member("deadZoneDiameter", deadZoneDiameter);
    writer.member("selectionStartRadius", selectionStartRadius);
    writer.endObject();
}

PetalLayout PetalLayout::fromJson(const json::Reader& reader)
{
    return {reader.get<std::int64_t>("leafCount"), reader.get<double>("diameter"),
            reader.get<double>("deadZoneDiameter"), reader.get<double>("selectionStartRadius")};
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalLayout>::operator()(const vantrel::PetalLayout& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.leafCount);
    vantrel::hashAppend(seed, value.diameter);
    vantrel::hashAppend(seed, value.deadZoneDiameter);
    vantrel::hashAppend(seed, value.selectionStartRadius);
    return seed;
}
