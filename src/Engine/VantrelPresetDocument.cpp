#include "Engine/VantrelPresetDocument.h"

#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/PresetPetalStore.h"

#include <QCollator>
#include <QString>

#include <algorithm>
#include <map>

namespace vantrel {

std::set<Uuid> VantrelPresetDocument::referencedPetalIDs(const Graph& graph)
{
    std::set<Uuid> ids;
    for (const auto& node : graph.nodes)
        if (const auto* action = node.kind.get<ActionDefinition>())
            if (const auto* show = action->output.get<OutputType::ShowPetal>()) ids.insert(show->petalID);
    return ids;
}

std::vector<PetalDefinition> VantrelPresetDocument::bundlePetals(const Graph& graph, PresetPetalStore& store)
{
    std::map<Uuid, PetalDefinition> bundle;
    const std::set<Uuid> referenced = referencedPetalIDs(graph);
    std::vector<Uuid> work(referenced.begin(), referenced.end());
    const auto followBindings = [&work](const PetalDefinition& petal) {
        for (const auto& binding : petal.appBindings) work.push_back(binding.petalID);
    };
    if (auto global = store.petalNamed("Global")) {
        followBindings(*global);
        bundle.emplace(global->id, std::move(*global));
    }
    // The list grows while it is walked; a Petal already taken is not read again.
    for (std::size_t i = 0; i < work.size(); ++i) {
        const Uuid id = work[i];
        if (bundle.contains(id)) continue;
        if (auto petal = store.load(id)) {
            followBindings(*petal);
            bundle.emplace(id, std::move(*petal));
        }
    }

    std::vector<PetalDefinition> petals;
    for (auto& [id, petal] : bundle) petals.push_back(std::move(petal));
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(petals.begin(), petals.end(), [&collator](const PetalDefinition& a, const PetalDefinition& b) {
        return collator.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    return petals;
}

void VantrelPresetDocument::write(json::Writer& writer) const
{
    writer.beginObject();
    writer.member("version", version);
    writer.member("graph", graph);
    writer.member("petals", petals);
    writer.endObject();
}

VantrelPresetDocument VantrelPresetDocument::fromJson(const json::Reader& reader)
{
    VantrelPresetDocument document;
    document.version = reader.get<std::int64_t>("version");
    document.graph = reader.get<Graph>("graph");
    for (const auto& petal : reader["petals"].elements()) document.petals.push_back(PetalDefinition::fromJson(petal));
    return document;
}

}  // namespace vantrel
