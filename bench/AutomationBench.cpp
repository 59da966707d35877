#include "LargeGraph.h"

#include "Automation/GraphAutomationService.h"
#include "Core/Json/JsonReader.h"
#include "Core/Storage/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

using namespace vantrel;

namespace {

constexpr int graphNodes = 10000;

std::string id(const Graph& graph, int index) { return graph.nodes.at(index).id.raw.toString(); }
std::string connection(const Graph& graph, int index) { return graph.connections.at(index).id.raw.toString(); }

// A patch of 1,000 operations of every common kind on the large graph, with
// references by alias and by identifier (which walk the graph's lists):
// 300 adds, 200 connections, 150 moves, 150 node and 100 connection
// switches, 50 removed connections and 50 removed nodes.
std::string thousandOperations(const Graph& graph)
{
    std::string ops;
    auto add = [&ops](const std::string& op) {
        if (!ops.empty()) ops += ",\n";
        ops += op;
    };
    for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i);
        add(R"({"op": "addTrigger", "ref": "t)" + n + R"(", "name": "T)" + n
            + R"(", "trigger": {"type": "midi", "status": 176, "data1": )" + std::to_string(i % 128) + "}}");
        add(R"({"op": "addAction", "ref": "a)" + n + R"(", "name": "A)" + n
            + R"(", "action": {"type": "key", "keyCode": )" + n + R"(, "modifiers": 1048576}})");
        add(R"({"op": "addDelay", "ref": "d)" + n + R"(", "name": "D)" + n + R"(", "seconds": 0.25})");
    }
    for (int i = 0; i < 100; ++i) {
        const std::string n = std::to_string(i);
        add(R"({"op": "connect", "from": "t)" + n + R"(", "to": "d)" + n + "\"}");
        add(R"({"op": "connect", "from": ")" + id(graph, 1000 + i) + R"(", "to": "a)" + n + "\"}");
    }
    for (int i = 0; i < 150; ++i)
        add(R"({"op": "moveNode", "ref": ")" + id(graph, i) + R"(", "x": )" + std::to_string(i * 3) + R"(, "y": -40})");
    for (int i = 0; i < 150; ++i)
        add(R"({"op": "setNodeEnabled", "ref": ")" + id(graph, 2000 + i) + R"(", "enabled": false})");
    for (int i = 0; i < 100; ++i)
        add(R"({"op": "setConnectionEnabled", "ref": ")" + connection(graph, 3000 + i) + R"(", "enabled": false})");
    for (int i = 0; i < 50; ++i) add(R"({"op": "removeConnection", "ref": ")" + connection(graph, 4000 + i) + "\"}");
    for (int i = 0; i < 50; ++i) add(R"({"op": "removeNode", "ref": ")" + id(graph, 5000 + i) + "\"}");
    return R"({"version": 1, "operations": [)" + ops + "]}";
}

// The large graph in a file of its own, in the form the service writes.
struct GraphFile {
    GraphFile() : graph(bench::largeGraph(graphNodes)), path(folder.filePath("graph.json")), output(folder.filePath("out/graph.json"))
    {
        const std::string text = GraphAutomationService::encodeJSON(graph);
        AtomicFile::write(path, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }

    // Removes what a patch wrote, so each run writes a new file without a backup.
    void clearOutput() const { QDir(folder.filePath("out")).removeRecursively(); }

    QTemporaryDir folder;
    Graph graph;
    QString path;
    QString output;
};

// What a patch is measured against: reading the graph file and writing the
// graph back in the same form (pretty-printed, sorted keys, atomic replace).
void BM_GraphFileReadAndWrite(benchmark::State& state)
{
    const GraphFile file;
    for (auto _ : state) {
        const std::optional<QByteArray> bytes = AtomicFile::read(file.path);
        const Graph graph =
            json::decodeDocument<Graph>(std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
        const std::string text = GraphAutomationService::encodeJSON(graph);
        AtomicFile::write(file.output, QByteArray(text.data(), static_cast<qsizetype>(text.size())));
    }
}
BENCHMARK(BM_GraphFileReadAndWrite)->Unit(benchmark::kMillisecond);

// Reading, 1,000 operations, validation, summary and the atomic write.
void BM_GraphPatchApply1000(benchmark::State& state)
{
    const GraphFile file;
    const std::string patch = thousandOperations(file.graph);
    for (auto _ : state) {
        const GraphPatchResult result = GraphAutomationService::applyPatch(patch, file.path, file.output);
        benchmark::DoNotOptimize(result.summary.nodeCount);
        state.PauseTiming();
        file.clearOutput();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_GraphPatchApply1000)->Unit(benchmark::kMillisecond);

// The same patch without writing.
void BM_GraphPatchDryRun1000(benchmark::State& state)
{
    const GraphFile file;
    const std::string patch = thousandOperations(file.graph);
    for (auto _ : state)
        benchmark::DoNotOptimize(GraphAutomationService::applyPatch(patch, file.path, std::nullopt, true).summary.nodeCount);
}
BENCHMARK(BM_GraphPatchDryRun1000)->Unit(benchmark::kMillisecond);

// Inspecting the patched graph: reading it and summarising every node and connection.
void BM_GraphInspect(benchmark::State& state)
{
    const GraphFile file;
    GraphAutomationService::applyPatch(thousandOperations(file.graph), file.path, file.output);
    for (auto _ : state) benchmark::DoNotOptimize(GraphAutomationService::inspect(file.output).nodeCount);
}
BENCHMARK(BM_GraphInspect)->Unit(benchmark::kMillisecond);

}  // namespace
