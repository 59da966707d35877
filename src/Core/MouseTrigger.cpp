#include "Core/MouseTrigger.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <algorithm>
#include <cmath>

namespace vantrel {

double MouseTrigger::clampedHoldSeconds() const
{
    if (std::isnan(holdSeconds)) return minHoldSeconds;
    return std::min(std::max(holdSeconds, minHoldSeconds), maxHoldSeconds);
}

void MouseTrigger::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("buttonNumber", buttonNumber);
    writer.member("modifiers", modifiers);
    writer.member("holdSeconds", holdSeconds);
    writer.endObject();
}

MouseTrigger MouseTrigger::fromJson(const json::Reader& reader)
{
    MouseTrigger out;
    out.buttonNumber = reader.get<std::int64_t>("buttonNumber");
    out.modifiers = reader.get<std::uint64_t>("modifiers");
    out.holdSeconds = reader.getOptional<double>("holdSeconds").value_or(0.0);
    return out;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::MouseTrigger>::operator()(const vantrel::MouseTrigger& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.buttonNumber);
    vantrel::hashAppend(seed, value.modifiers);
    return seed;
}
