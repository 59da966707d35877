#include "LargeGraph.h"

#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <ctime>

#include <fcntl.h>
#include <sys/stat.h>

using namespace vantrel;

namespace {

// An entry graph file of 10,000 nodes and connections, written and read
// through the store (pretty-printed, sorted keys, atomic replace).
void BM_PetalGraphStoreSave(benchmark::State& state)
{
    QTemporaryDir folder;
    const PetalGraphStore store(folder.path());
    const Graph graph = bench::largeGraph(static_cast<int>(state.range(0)));
    const Uuid entry = Uuid::random();
    for (auto _ : state) store.save(graph, entry);
}
BENCHMARK(BM_PetalGraphStoreSave)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_PetalGraphStoreLoad(benchmark::State& state)
{
    QTemporaryDir folder;
    const PetalGraphStore store(folder.path());
    const Uuid entry = Uuid::random();
    store.save(bench::largeGraph(static_cast<int>(state.range(0))), entry);
    for (auto _ : state) benchmark::DoNotOptimize(store.load(entry).nodes.size());
}
BENCHMARK(BM_PetalGraphStoreLoad)->Arg(10000)->Unit(benchmark::kMillisecond);

// Listing looks at every file of the folder and sorts the Petals by name; it
// runs on each workspace resolution, so a few dozen Petals must stay cheap.
// Files that have not changed since the last listing are not read again.
void BM_PetalStoreList(benchmark::State& state)
{
    QTemporaryDir folder;
    PetalStore store;
    store.setDirectoryOverride(folder.path());
    for (int i = 0; i < state.range(0); ++i) {
        PetalDefinition petal = PetalDefinition::workspaceTemplate();
        petal.name = "Workspace " + std::to_string(i);
        store.save(petal);
    }
    // Written a day ago, as a store is: files of the last seconds are read
    // at every listing until they settle.
    const timespec dayAgo{std::time(nullptr) - 24 * 3600, 0};
    const timespec times[2] = {dayAgo, dayAgo};
    for (const QString& name : QDir(folder.path()).entryList({"*.json"}, QDir::Files))
        utimensat(AT_FDCWD, QFile::encodeName(QDir(folder.path()).filePath(name)).constData(), times, 0);
    for (auto _ : state) benchmark::DoNotOptimize(store.listPetals().size());
}
BENCHMARK(BM_PetalStoreList)->Arg(50)->Unit(benchmark::kMillisecond);

}  // namespace
