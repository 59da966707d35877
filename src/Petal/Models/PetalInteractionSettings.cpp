#include "Petal/Models/PetalInteractionSettings.h"

#include "Core/HashCombine.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

namespace vantrel {

const PetalInteractionSettings& PetalInteractionSettings::defaults()
{
    static const PetalInteractionSettings value;
    return value;
}

void PetalInteractionSettings::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("wrapEntries", wrapEntries);
    writer.member("scrollDeltaThreshold", scrollDeltaThreshold);
    writer.member("scrollMinIntervalMs", scrollMinIntervalMs);
    writer.member("defaultMode", PetalPresentationModes::rawValue(defaultMode));
    writer.endObject();
}

PetalInteractionSettings PetalInteractionSettings::fromJson(const json::Reader& reader)
{
    PetalInteractionSettings settings;
    if (auto wrap = reader.getOptional<bool>("wrapEntries")) settings.wrapEntries = *wrap;
    if (auto threshold = reader.getOptional<double>("scrollDeltaThreshold")) settings.scrollDeltaThreshold = *threshold;
    if (auto interval = reader.getOptional<std::int64_t>("scrollMinIntervalMs")) settings.scrollMinIntervalMs = *interval;
    if (auto mode = reader.optional("defaultMode")) settings.defaultMode = PetalPresentationModes::read(*mode);
    return settings;
}

}  // namespace vantrel

std::size_t std::hash<vantrel::PetalInteractionSettings>::operator()(
    const vantrel::PetalInteractionSettings& value) const noexcept
{
    std::size_t seed = 0;
    vantrel::hashAppend(seed, value.wrapEntries);
    vantrel::hashAppend(seed, value.scrollDeltaThreshold);
    vantrel::hashAppend(seed, value.scrollMinIntervalMs);
    vantrel::hashAppend(seed, vantrel::PetalPresentationModes::rawValue(value.defaultMode));
    return seed;
}
