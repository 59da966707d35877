// A Petal overlay's first frame after its trigger: from the MIDI trigger
// handed to the engine, through the show-Petal action and the runtime
// (workspace resolution over ten stored Petals, loading, the overlay
// window), to the first frame the overlay has painted. The target is one
// 60 Hz frame, 16.7 ms.
//
// Offscreen by default; on a display with QT_QPA_PLATFORM=xcb and DISPLAY
// (for example the test Xvfb, which has no compositor, so the overlay also
// takes a picture of what lies below and cuts its shape).
#include "NoteShowsPetal.h"
#include "SettledFiles.h"
#include "WidgetBenchmarkMain.h"
#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "Petal/Persistence/PetalGraphStore.h"
#include "Petal/Persistence/PetalStore.h"
#include "Petal/Runtime/PetalPictureCache.h"
#include "Petal/Runtime/PetalRuntimeController.h"
#include "Platform/Memory/MemoryClipboard.h"
#include "Platform/Memory/MemoryGlobalInputSource.h"
#include "Platform/Memory/MemoryScreenLayout.h"
#include "Platform/Memory/MemoryWorkspace.h"
#include "Platform/X11/X11ScreenLayout.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

using namespace vantrel;

namespace {

struct Fixture {
    QTemporaryDir home;
    PetalStore store;
    std::unique_ptr<PetalGraphStore> graphs;
    std::unique_ptr<ScreenLayout> screens;
    MemoryGlobalInputSource input;
    MemoryWorkspace workspace;
    MemoryClipboard clipboard;
    std::unique_ptr<PetalRuntimeController> controller;
    std::unique_ptr<GraphEngine> engine;
    const TriggerDescriptor trigger = MidiDescriptor{0, 0x90, 60};

    Fixture()
    {
        store.setDirectoryOverride(home.filePath("Petals"));
        graphs = std::make_unique<PetalGraphStore>(home.filePath("PetalGraphs"));
        if (QGuiApplication::platformName() == QLatin1String("xcb"))
            screens = std::make_unique<X11ScreenLayout>();
        else
            screens = std::make_unique<MemoryScreenLayout>();

        // The frontmost application has no binding of its own: "Global" opens.
        PetalDefinition global = PetalDefinition::empty("Global", 6);
        store.save(global);
        Uuid requested;
        for (int i = 0; i < 9; ++i) {
            PetalDefinition other = PetalDefinition::empty("Petal " + std::to_string(i), 6);
            store.save(other);
            requested = other.id;
        }
        bench::settleFiles(home.filePath("Petals"));
        workspace.frontmost = RunningApplication{"org.example.Editor", "Editor", 1, 1};

        controller = std::make_unique<PetalRuntimeController>(PetalRuntimeController::Services{
            &store, graphs.get(), &Scheduler::system(), &input, screens.get(), &workspace, &clipboard, nullptr});
        PetalRuntime::registerShared(controller.get());

        GraphEngineServices services;
        services.scheduler = &Scheduler::system();
        services.actions = &ExecutorActionRunner::shared();
        engine = std::make_unique<GraphEngine>(true, services);
        engine->setGraph(bench::noteShowsPetal(std::get<MidiDescriptor>(trigger.payload()), requested));
    }
    ~Fixture() { PetalRuntime::registerShared(nullptr); }
};

void presentFirstFrame(benchmark::State& run, bool cold)
{
    Fixture f;
    if (!f.home.isValid()) {
        run.SkipWithError("no temporary folder");
        return;
    }
    bool painted = false;
    QObject::connect(f.controller.get(), &PetalRuntimeController::framePainted, f.controller.get(),
                     [&painted] { painted = true; });
    run.SetLabel(QGuiApplication::platformName().toStdString() + (cold ? ", cold pictures" : ", warm pictures"));
    for (auto _ : run) {
        if (cold) PetalPictureCache::shared().clear();
        painted = false;
        QElapsedTimer timer;
        timer.start();
        f.engine->processTrigger(f.trigger, 100);
        while (!painted) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            if (timer.elapsed() > 5000) {
                run.SkipWithError("the overlay painted nothing");
                return;
            }
        }
        run.SetIterationTime(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        f.controller->cancel(false);
        QCoreApplication::processEvents();  // the closed overlay goes
    }
}

void BM_PetalPresentFirstFrameCold(benchmark::State& run) { presentFirstFrame(run, true); }
void BM_PetalPresentFirstFrameWarm(benchmark::State& run) { presentFirstFrame(run, false); }

BENCHMARK(BM_PetalPresentFirstFrameCold)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PetalPresentFirstFrameWarm)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return runWidgetBenchmarksAtHome(argc, argv); }
