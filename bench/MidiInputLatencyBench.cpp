// From a MIDI message arriving through RtMidi (its callback on the MIDI
// thread) to the first event handed to the platform for the key action it
// triggers: the whole road through the MIDI input, the engine's dispatch and
// the key sender. The sender's fixed pauses are skipped. Needs a MIDI system
// (JACK under scripts/test); with VANTREL_TEST_DISPLAY or DISPLAY the key goes
// out through XTest, else to the in-memory backend.
#include "LatencySupport.h"

#include "Engine/ExecutorActionRunner.h"
#include "Engine/GraphEngine.h"
#include "Platform/Time/Scheduler.h"
#include "Input/MidiManager.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Midi/JackCycleWaiter.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiInputSystem.h"
#include "Platform/Platform.h"
#include "Platform/X11/XTestInputPoster.h"

#include <QCoreApplication>

#include <atomic>
#include <cstdlib>

using namespace vantrel;
using namespace vantrel::bench;

namespace {

std::unique_ptr<InputEventPoster> keyBackend(const char** label)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) display = std::getenv("DISPLAY");
    if (display) {
        auto x11 = std::make_unique<XTestInputPoster>(QString::fromLocal8Bit(display));
        if (x11->isTrusted()) {
            *label = "to the first X request flushed";
            return x11;
        }
    }
    *label = "to the in-memory backend";
    return std::make_unique<MemoryInputPoster>();
}

void BM_MidiInToFirstKeyEvent(benchmark::State& state)
{
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        state.SkipWithError("no MIDI system (start jackd -d dummy, or use scripts/test)");
        return;
    }
    QuietConsole quiet;
    NoPauseClock clock;
    SenderClock::install(&clock);
    const char* label = "";
    auto stamping = std::make_unique<StampingPoster>(keyBackend(&label));
    StampingPoster* poster = stamping.get();
    Platform::setInputPoster(std::move(stamping));
    state.SetLabel(label);

    RtMidiOut keys(*api, "VantrelBenchKeys");
    keys.openVirtualPort("Bench Keys");
    RtMidiInputSystem rtmidi;
    StampingMidiInput input(rtmidi);
    MidiManager manager(input, 0);
    std::uint32_t endpoint = 0;
    for (const auto& [source, name] : manager.sourceNames())
        if (MidiPortName::portPart(name) == "Bench Keys") endpoint = source;
    if (endpoint == 0) {
        state.SkipWithError("the bench's MIDI port is not listed");
        return;
    }
    manager.connect(endpoint);
    if (*api == RtMidi::UNIX_JACK) JackCycleWaiter().waitCycles(3);

    GraphEngineServices services;
    services.scheduler = &Scheduler::system();
    services.actions = &ExecutorActionRunner::shared();
    GraphEngine engine(true, services);
    Graph graph("Latency");
    GraphNode trigger(TriggerDefinition{MidiDescriptor{0, 0x90, 60}, "Note"}, {});
    GraphNode key(ActionDefinition{OutputType::Key{KeyCombo{105, 0}}, "F13", {}}, {});  // no application reacts to F13
    graph.connections.emplace_back(trigger.id, key.id);
    graph.nodes = {trigger, key};
    engine.setGraph(graph);
    QObject::connect(&manager, &MidiManager::messageReceived, &engine, [&engine](const MidiMessage& m) {
        engine.processTrigger(m.descriptor, m.value, m.echoOf);
    });

    Latencies latencies;
    int lost = 0;
    std::vector<unsigned char> note{0x90, 60, 100};
    for (auto _ : state) {
        poster->first.reset();
        input.arrived = 0;
        keys.sendMessage(&note);
        const auto deadline = Clock::now() + std::chrono::seconds(1);
        while (!poster->first && Clock::now() < deadline) QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
        if (!poster->first || input.arrived == 0) {
            // The MIDI system dropped it (a JACK server that cannot keep up
            // loses events): counted, not timed.
            ++lost;
            state.SetIterationTime(0);
            continue;
        }
        latencies.add(state, *poster->first - Clock::time_point(Clock::duration(input.arrived.load())));
    }
    latencies.report(state);
    state.counters["lost"] = lost;
    Platform::setInputPoster(nullptr);
    SenderClock::install(nullptr);
}
BENCHMARK(BM_MidiInToFirstKeyEvent)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(500);

}  // namespace
