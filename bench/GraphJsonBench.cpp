#include "LargeGraph.h"

#include "Core/Graph.h"
#include "Core/Json/JsonReader.h"
#include "Core/Json/JsonWriter.h"

#include <benchmark/benchmark.h>

using namespace vantrel;
using bench::largeGraph;

namespace {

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

// Preset files are written pretty-printed with sorted keys (Ctrl+S), most
// often again at about the size they had.
void BM_WriteGraphPrettySorted(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const std::string text = json::writeDocument(graph, {.pretty = true, .sortKeys = true});
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteGraphPrettySorted)->Arg(10000)->Unit(benchmark::kMillisecond);

// The same text from a writer that knows nothing of its size: the first save
// of a session, growing its text as it goes.
void BM_WriteGraphPrettySortedFirstSave(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        json::Writer writer({.pretty = true, .sortKeys = true});
        writer.write(graph);
        const std::string text = writer.take();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteGraphPrettySortedFirstSave)->Arg(10000)->Unit(benchmark::kMillisecond);

// The first save of a session over the preset it opened: the writer makes
// room for the file's size at once, as saving does.
void BM_WriteGraphPrettySortedFirstSaveOverFile(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    const std::size_t fileSize = json::writeDocument(graph, {.pretty = true, .sortKeys = true}).size();
    for (auto _ : state) {
        json::Writer writer({.pretty = true, .sortKeys = true});
        writer.reserve(fileSize + fileSize / 16);
        writer.write(graph);
        const std::string text = writer.take();
        benchmark::DoNotOptimize(text.data());
    }
}
BENCHMARK(BM_WriteGraphPrettySortedFirstSaveOverFile)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ReadGraph(benchmark::State& state)
{
    const std::string text = json::writeDocument(largeGraph(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const Graph graph = json::decodeDocument<Graph>(text);
        benchmark::DoNotOptimize(graph.nodes.data());
    }
}
BENCHMARK(BM_ReadGraph)->Arg(10000)->Unit(benchmark::kMillisecond);

// The parse alone, without building the model: where number and string
// conversion costs show.
void BM_ParseGraph(benchmark::State& state)
{
    const std::string text = json::writeDocument(largeGraph(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const json::Document document = json::parse(text);
        benchmark::DoNotOptimize(&document.root());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseGraph)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace

