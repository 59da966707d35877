// Start-up with a store of 1,000 Petals against a fresh store: the
// application object made, its main window opened and painted once, as
// main() does it, on the offscreen platform and in-memory input. Each start
// begins with nothing of the store in memory, as a new process does.
// Run: build/bench/vantrel_startup_bench; the target is at most 1.2 times.
#include "SettledFiles.h"
#include "WidgetBenchmarkMain.h"

#include "App/MainWindow.h"
#include "App/VantrelApp.h"
#include "Core/Storage/AppPaths.h"
#include "Platform/Time/Scheduler.h"
#include "Infrastructure/UpdateChecker.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Persistence/StoredPresetPetals.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <chrono>
#include <exception>
#include <memory>
#include <string>

#include <malloc.h>

using namespace vantrel;

namespace {

// Notes when the first paint of the window it watches has been handed to
// the window system. The clock stops there, before the work that start-up
// holds back until then (its timer was started after this one: filters
// installed later see the paint first).
class FirstPaint : public QObject {
public:
    bool painted = false;
    std::chrono::steady_clock::time_point at;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, this, [this] {
                at = std::chrono::steady_clock::now();
                painted = true;
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

// A store of `count` workspace Petals besides "Global", written a day ago
// (a store is made over weeks, not in the last second).
void fillStore(int count)
{
    PetalStore& store = PetalStore::shared();
    QDir(store.directoryPath()).removeRecursively();
    store.setDirectoryOverride(std::nullopt);
    for (int i = 0; i < count; ++i) {
        PetalDefinition petal = PetalDefinition::workspaceTemplate();
        petal.id = Uuid::random();
        petal.name = "Workspace " + std::to_string(i);
        store.save(petal);
    }
    store.ensureDefaultPetal();
    bench::settleFiles(store.directoryPath());
}

std::optional<std::string> ensureDefaultPetal()
{
    try {
        PetalStore::shared().ensureDefaultPetal();
        return std::nullopt;
    } catch (const std::exception& error) {
        return std::string(error.what());
    }
}

// One start: made, opened, painted; then closed (not timed). Returns the
// seconds from the start to the first paint.
double startOnce()
{
    const auto start = std::chrono::steady_clock::now();
    StoredPresetPetals petals(PetalStore::shared());
    VantrelApp::Setup setup;
    setup.scheduler = &Scheduler::system();
    setup.ensureDefaultPetal = ensureDefaultPetal;
    setup.petals = &petals;
    // The launch check waits for the first paint; it never leaves here.
    setup.makeUpdateChecker = [](QObject* parent) {
        return new UpdateChecker(QUrl(QStringLiteral("http://127.0.0.1:9/")), QStringLiteral("1.0.0"), parent);
    };
    auto app = std::make_unique<VantrelApp>(std::move(setup));
    FirstPaint watcher;
    MainWindow* window = app->openMainWindow();
    window->installEventFilter(&watcher);
    while (!watcher.painted) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    window->removeEventFilter(&watcher);
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The next start remembers nothing of the store, as a new process.
    PetalStore::shared().setDirectoryOverride(std::nullopt);
    // And finds no memory of the last one's heap to reuse, whichever store it
    // had: a large store's decoded Petals, freed here, would otherwise leave
    // the heap trimmed for the next start while a small one leaves it warm.
    malloc_trim(0);
    return std::chrono::duration<double>(watcher.at - start).count();
}

void BM_StartUpWithPetals(benchmark::State& state)
{
    fillStore(static_cast<int>(state.range(0)));
    startOnce();  // the shared theme and style managers are made once per process
    for (auto _ : state) state.SetIterationTime(startOnce());
    state.counters["petals"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_StartUpWithPetals)->Arg(0)->Arg(1000)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarksAtHome(argc, argv); }
