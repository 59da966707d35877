#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// A graph of `count` nodes and `count` connections mixing every node kind.
Graph largeGraph(int count)
{
    Graph graph("Benchmark");
    graph.nodes.reserve(count);
    for (int i = 0; i < count; ++i) {
        const Point at{static_cast<double>(i % 100) * 240.0, static_cast<double>(i / 100) * 110.0};
        switch (i % 5) {
        case 0:
            graph.nodes.emplace_back(TriggerDefinition{MidiDescriptor{0, 0x90, static_cast<std::uint8_t>(i % 128), 1, 127},
                                                       "Trigger " + std::to_string(i)},
                                     at);
            break;
        case 1:
            graph.nodes.emplace_back(ActionDefinition{OutputType::Key{KeyCombo{static_cast<std::uint16_t>(i % 50), 0x100000}},
                                                      "Action " + std::to_string(i), {}},
                                     at);
            break;
        case 2:
            graph.nodes.emplace_back(ActionDefinition{OutputType::MidiCC{1, static_cast<std::uint8_t>(i % 128), 64},
                                                      "CC " + std::to_string(i), {1, 2}},
                                     at);
            break;
        case 3: graph.nodes.emplace_back(DelayDefinition(0.25, "Delay"), at); break;
        default:
            graph.nodes.emplace_back(
                SequenceTriggerDefinition(KeyCombo{static_cast<std::uint16_t>(i % 120), 0}, "Sequence", 3, 0.5), at);
        }
    }
    graph.connections.reserve(count);
    for (int i = 0; i < count; ++i)
        graph.connections.emplace_back(graph.nodes[i].id, graph.nodes[(i * 7 + 1) % count].id);
    return graph;
}

void BM_WriteGraph(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = json::writeDocument(graph);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_WriteGraph)->Arg(10000)->Unit(benchmark::kMillisecond);

// Preset files are written pretty-printed with sorted keys.
void BM_WriteGraphPrettySorted(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string text = json::writeDocument(graph, {.pretty = true, .sortKeys = true});
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteGraphPrettySorted)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadGraph(benchmark::State& state)
{
    const std::string text = json::writeDocument(largeGraph(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const Graph graph = json::decodeDocument<Graph>(text);
        benchmark::DoNotOptimize(graph.nodes.data());
    }
}
BENCHMARK(BM_ReadGraph)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

