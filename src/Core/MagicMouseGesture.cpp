#include "Core/MagicMouseGesture.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <string>

namespace vantrel {

bool MagicMouseGesture::matches(double magnitude) const
{
    if (magnitudeMin && magnitude < *magnitudeMin) return false;
    if (magnitudeMax && magnitude > *magnitudeMax) return false;
    return true;
}

void MagicMouseGesture::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("gestureType", std::string(MagicMouseGestureTypes::rawValue(gestureType)));
    writer.member("modifiers", modifiers);
    if (magnitudeMin) writer.member("magnitudeMin", *magnitudeMin);
    if (magnitudeMax) writer.member("magnitudeMax", *magnitudeMax);
    writer.endObject();
}

MagicMouseGesture MagicMouseGesture::fromJson(const json::Reader& reader)
{
    MagicMouseGesture out;
    out.gestureType = MagicMouseGestureTypes::read(reader["gestureType"]);
    out.modifiers = reader.get<std::uint64_t>("modifiers");
    out.magnitudeMin = reader.getOptional<double>("magnitudeMin");
    out.magnitudeMax = reader.getOptional<double>("magnitudeMax");
    return out;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::MagicMouseGesture>::operator()(const vantrel::MagicMouseGesture& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, static_cast<int>(value.gestureType));
    vantrel::hashAppend(seed, value.modifiers);
    vantrel::hashAppend(seed, value.magnitudeMin);
    vantrel::hashAppend(seed, value.magnitudeMax);
    return seed;
}
