#include "Engine/ActionRunner.h"
#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Platform.h"

#include <benchmark/benchmark.h>

using namespace vantrel;

namespace {

// Time stands still and deferred work is dropped: only dispatch is measured.
class StillScheduler final : public Scheduler {
public:
    double now() const override { return 0; }
    ScheduledTask schedule(double, QObject*, std::function<void()>) override { return {}; }
};

class CountingRunner final : public ActionRunner {
public:
    Outcome run(const ActionDefinition&, std::uint8_t, std::optional<double>) override
    {
        ++count;
        return Outcome::performed;
    }
    std::uint64_t count = 0;
};

// `triggers` MIDI trigger nodes on distinct notes and channels, each wired
// to one MIDI CC action; the message fired matches exactly one of them.
Graph dispatchGraph(int triggers)
{
    Graph graph("Dispatch");
    for (int i = 0; i < triggers; ++i) {
        const auto status = static_cast<std::uint8_t>(0x90 | (i / 128 % 16));
        const auto source = static_cast<std::int32_t>(1 + i / 2048);
        GraphNode trigger(TriggerDefinition{MidiDescriptor{source, status, static_cast<std::uint8_t>(i % 128)}, "T"}, {});
        GraphNode action(ActionDefinition{OutputType::MidiCC{1, 7, std::nullopt}, "A", {}}, {});
        graph.connections.emplace_back(trigger.id, action.id);
        graph.nodes.push_back(std::move(trigger));
        graph.nodes.push_back(std::move(action));
    }
    return graph;
}

void BM_ProcessTrigger(benchmark::State& state)
{
    StillScheduler scheduler;
    CountingRunner runner;
    GraphEngineServices services;
    services.scheduler = &scheduler;
    services.actions = &runner;
    GraphEngine engine(true, services);
    engine.setGraph(dispatchGraph(static_cast<int>(state.range(0))));
    const TriggerDescriptor message = MidiDescriptor{1, 0x90, 5};
    for (auto _ : state) engine.processTrigger(message, 100);
    if (runner.count != static_cast<std::uint64_t>(state.iterations())) state.SkipWithError("the message did not fire exactly one chain");
}
BENCHMARK(BM_ProcessTrigger)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same, with the action performed for real by the executor and the MIDI
// sender, down to the bytes handed to the (in-memory) MIDI system.
void BM_ProcessTriggerToPlatform(benchmark::State& state)
{
    StillScheduler scheduler;
    GraphEngineServices services;
    services.scheduler = &scheduler;
    services.actions = &ExecutorActionRunner::shared();
    GraphEngine engine(true, services);
    engine.setGraph(dispatchGraph(static_cast<int>(state.range(0))));
    auto* midi = dynamic_cast<MemoryMidiOutputSystem*>(&Platform::midiOutput());
    if (!midi) {
        state.SkipWithError("expected the in-memory MIDI system");
        return;
    }
    const TriggerDescriptor message = MidiDescriptor{1, 0x90, 5};
    std::int64_t n = 0;
    std::size_t sent = 0;
    for (auto _ : state) {
        engine.processTrigger(message, 100);
        if (++n % 4096 == 0) {
            state.PauseTiming();
            sent += midi->sent.size();
            midi->sent.clear();
            midi->published.clear();
            state.ResumeTiming();
        }
    }
    sent += midi->sent.size();
    if (sent < static_cast<std::size_t>(n)) state.SkipWithError("not every message reached the MIDI system");
}
BENCHMARK(BM_ProcessTriggerToPlatform)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
