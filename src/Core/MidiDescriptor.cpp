#include "Core/MidiDescriptor.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

bool MidiDescriptor::matches(std::uint8_t value) const
{
    if (valueMin && value < *valueMin) return false;
    if (valueMax && value > *valueMax) return false;
    return true;
}

void MidiDescriptor::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("sourceID", sourceID);
    writer.member("status", status);
    writer.member("data1", data1);
    // Both names of each bound are written so that readers of either find it.
    if (valueMin) {
        writer.member("valueMin", *valueMin);
        writer.member("velocityMin", *valueMin);
    }
    if (valueMax) {
        writer.member("valueMax", *valueMax);
        writer.member("velocityMax", *valueMax);
    }
    writer.endObject();
}

MidiDescriptor MidiDescriptor::fromJson(const json::Reader& reader)
{
    MidiDescriptor out;
    out.sourceID = reader.get<std::int32_t>("sourceID");
    out.status = reader.get<std::uint8_t>("status");
    out.data1 = reader.get<std::uint8_t>("data1");
    out.valueMin = reader.getOptional<std::uint8_t>("valueMin");
    if (!out.valueMin) out.valueMin = reader.getOptional<std::uint8_t>("velocityMin");
    out.valueMax = reader.getOptional<std::uint8_t>("valueMax");
    if (!out.valueMax) out.valueMax = reader.getOptional<std::uint8_t>("velocityMax");
    return out;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::MidiDescriptor>::operator()(const vantrel::MidiDescriptor& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.sourceID);
    vantrel::hashAppend(seed, value.status);
    vantrel::hashAppend(seed, value.data1);
    vantrel::hashAppend(seed, value.valueMin);
    vantrel::hashAppend(seed, value.valueMax);
    return seed;
}
