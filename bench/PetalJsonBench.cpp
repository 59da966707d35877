#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"
#include "Petal/Models/PetalDefinition.h"
#include "Petal/Models/PetalValidator.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// The largest Petal the model allows (12 leaves) with `perLeaf` entries in
// each leaf's collection, targets of every kind mixed.
PetalDefinition largePetal(int perLeaf)
{
    PetalDefinition petal = PetalDefinition::workspaceTemplate();
    petal.leaves.clear();
    petal.layout.leafCount = 12;
    petal.appearance.accentColor = PetalColorRGB(0.2, 0.4, 0.9);
    for (int l = 0; l < 12; ++l) {
        std::vector<PetalEntry> entries;
        for (int e = 0; e < perLeaf; ++e) {
            const std::string name = "Entry " + std::to_string(l) + "." + std::to_string(e);
            PetalTarget target = e % 3 == 0   ? PetalTarget(PetalTarget::Folder{"~/Projects/" + name})
                                 : e % 3 == 1 ? PetalTarget(OutputType(OutputType::MidiCC{1, 7, 100}))
                                              : PetalTarget(PetalCursorHighlightConfig{});
            entries.push_back(PetalEntry{.name = name, .symbolName = "star", .target = std::move(target)});
        }
        petal.leaves.push_back(PetalLeaf{.label = "Leaf " + std::to_string(l),
                                         .symbolName = "arrow.up",
                                         .order = l,
                                         .module = PetalModule::ActionCollection{std::move(entries), true}});
    }
    return petal;
}

// The store writes Petals pretty-printed with sorted keys.
void BM_WritePetal(benchmark::State& state)
{
    const PetalDefinition petal = largePetal(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = json::writeDocument(petal, {.pretty = true, .sortKeys = true});
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WritePetal)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_ReadPetal(benchmark::State& state)
{
    const std::string text = json::writeDocument(largePetal(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const PetalDefinition petal = json::decodeDocument<PetalDefinition>(text);
        benchmark::DoNotOptimize(petal.leaves.data());
    }
}
BENCHMARK(BM_ReadPetal)->Arg(20)->Unit(benchmark::kMicrosecond);

void BM_ValidatePetal(benchmark::State& state)
{
    const PetalDefinition petal = largePetal(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto issues = PetalValidator::validate(petal);
        benchmark::DoNotOptimize(issues.data());
    }
}
BENCHMARK(BM_ValidatePetal)->Arg(20)->Unit(benchmark::kMicrosecond);

}  // namespace
