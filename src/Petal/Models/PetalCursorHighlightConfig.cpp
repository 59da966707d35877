#include "Petal/Models/PetalCursorHighlightConfig.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

namespace {

template <class T>
void readIfPresent(const json::Reader& reader, std::string_view key, T& field)
{
    if (auto member = reader.optional(key)) field = member->decode<T>();
}

}  // namespace

const PetalCursorHighlightConfig& PetalCursorHighlightConfig::defaults()
{
    static const PetalCursorHighlightConfig value;
    return value;
}

void PetalCursorHighlightConfig::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("diameter", diameter);
    writer.member("lineWidth", lineWidth);
    writer.member("durationSeconds", durationSeconds);
    writer.member("pulseCount", pulseCount);
    writer.member("color", color);
    writer.member("followCursor", followCursor);
    writer.member("staysUntilToggledOff", staysUntilToggledOff);
    writer.member("animateOnClick", animateOnClick);
    writer.endObject();
}

PetalCursorHighlightConfig PetalCursorHighlightConfig::fromJson(const json::Reader& reader)
{
    PetalCursorHighlightConfig config;
    readIfPresent(reader, "diameter", config.diameter);
    readIfPresent(reader, "lineWidth", config.lineWidth);
    readIfPresent(reader, "durationSeconds", config.durationSeconds);
    readIfPresent(reader, "pulseCount", config.pulseCount);
    readIfPresent(reader, "color", config.color);
    readIfPresent(reader, "followCursor", config.followCursor);
    readIfPresent(reader, "staysUntilToggledOff", config.staysUntilToggledOff);
    readIfPresent(reader, "animateOnClick", config.animateOnClick);
    return config;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalCursorHighlightConfig>::operator()(
    const vantrel::PetalCursorHighlightConfig& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.diameter);
    vantrel::hashAppend(seed, value.lineWidth);
    vantrel::hashAppend(seed, value.durationSeconds);
    vantrel::hashAppend(seed, value.pulseCount);
    vantrel::hashAppend(seed, value.color);
    vantrel::hashAppend(seed, value.followCursor);
    vantrel::hashAppend(seed, value.staysUntilToggledOff);
    vantrel::hashAppend(seed, value.animateOnClick);
    return seed;
}
