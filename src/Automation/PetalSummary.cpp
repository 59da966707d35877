#include "Automation/PetalSummary.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Models/PetalDefinition.h"

#include <algorithm>

namespace vantrel {

PetalSummary PetalSummary::of(const PetalDefinition& petal)
{
    const auto enabledLeaves = std::count_if(petal.leaves.begin(), petal.leaves.end(),
                                             [](const PetalLeaf& leaf) { return leaf.enabled; });
    return PetalSummary{
        .id = petal.id.toString(),
        .name = petal.name,
        .leafCount = static_cast<std::int64_t>(enabledLeaves),
        .styleName = petal.appearance.styleName,
        .appBindingCount = static_cast<std::int64_t>(petal.appBindings.size()),
    };
}

void PetalSummary::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("id", id);
    writer.member("name", name);
    writer.member("leafCount", leafCount);
    writer.member("styleName", styleName);
    writer.member("appBindingCount", appBindingCount);
    writer.endObject();
}

PetalSummary PetalSummary::fromJson(const json::Reader& reader)
{
    return PetalSummary{
        .id = reader.get<std::string>("id"),
        .name = reader.get<std::string>("name"),
        .leafCount = reader.get<std::int64_t>("leafCount"),
        .styleName = reader.get<std::string>("styleName"),
        .appBindingCount = reader.get<std::int64_t>("appBindingCount"),
    };
}

}  // namespace vantrel
