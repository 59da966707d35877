#pragma once

#include "Core/Graph.h"
#include "Petal/Models/PetalDefinition.h"

#include <cstdint>
#include <set>
#include <vector>

namespace vantrel {

class PresetPetalStore;

// A preset file: a flow graph with copies of the Petals it can open. Written
// pretty-printed with sorted keys ("graph", "petals", "version").
struct VantrelPresetDocument {
    static constexpr std::int64_t currentVersion = 1;

    std::int64_t version = currentVersion;  // read without any check
    Graph graph;
    std::vector<PetalDefinition> petals;

    // The Petals the graph's show-Petal actions name, disabled nodes included.
    static std::set<Uuid> referencedPetalIDs(const Graph& graph);
    // The Petals a preset of the graph carries, once each and sorted by name:
    // those its actions name, the "Global" Petal, and every Petal that an
    // application binding of a Petal already included selects. Petals the
    // store cannot load are left out.
    static std::vector<PetalDefinition> bundlePetals(const Graph& graph, PresetPetalStore& store);

    void write(json::Writer& writer) const;
    static VantrelPresetDocument fromJson(const json::Reader& reader);
};

}  // namespace vantrel
