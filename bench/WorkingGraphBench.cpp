// Keeping the working graph: what a change waits for before it is on disk,
// and so what a crash or `kill -9` can lose (README: "Where your work is
// kept"). A write copies the graph on the main thread, then writes it whole
// on the keeper's thread: encoded, written beside graph.json and renamed
// over it.
#include "LargeGraph.h"

#include "Core/Graph.h"
#include "Core/Json/JsonWriter.h"
#include "Engine/WorkingGraphFile.h"

#include <QDateTime>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace vantrel;
using bench::largeGraph;

namespace {

// The copy that a write takes on the main thread when it starts.
void BM_CopyWorkingGraph(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Graph copy = graph;
        benchmark::DoNotOptimize(copy.nodes.data());
    }
}
BENCHMARK(BM_CopyWorkingGraph)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond);

// One write of the keeper's thread, encoded, written whole and synced. 65,000
// nodes make a graph.json of about 30 MB.
void BM_WriteWorkingGraph(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    WorkingGraphFile file(folder.filePath("graph.json"), folder.filePath("Backups"));
    const QDateTime wallClock = QDateTime::currentDateTime();
    if (file.write(graph, 0, wallClock).failure) state.SkipWithError("the first write failed");
    for (auto _ : state) {
        // Within the backup interval of the first: no backup.
        const WorkingGraphFile::Outcome outcome = file.write(graph, 1, wallClock);
        if (outcome.failure) state.SkipWithError(outcome.failure->toStdString().c_str());
    }
    state.counters["bytes"] = static_cast<double>(json::writeDocument(graph).size());
}
BENCHMARK(BM_WriteWorkingGraph)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The first write of a run, which also backs up the graph.json the last run
// left before it replaces it.
void BM_FirstWriteOfARun(benchmark::State& state)
{
    const Graph graph = largeGraph(static_cast<int>(state.range(0)));
    QTemporaryDir folder;
    const QDateTime wallClock = QDateTime::currentDateTime();
    if (WorkingGraphFile(folder.filePath("graph.json"), folder.filePath("Backups")).write(graph, 0, wallClock).failure)
        state.SkipWithError("the last run's write failed");
    for (auto _ : state) {
        WorkingGraphFile file(folder.filePath("graph.json"), folder.filePath("Backups"));
        const WorkingGraphFile::Outcome outcome = file.write(graph, 0, wallClock);
        if (outcome.failure) state.SkipWithError(outcome.failure->toStdString().c_str());
    }
}
BENCHMARK(BM_FirstWriteOfARun)->Arg(10000)->Arg(65000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
