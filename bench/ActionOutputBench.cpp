// From ActionExecutor::execute to the first thing handed to the platform:
// the MIDI bytes given to the MIDI system, and the first X request flushed
// for a key. The senders' fixed pauses are skipped by a clock that does not
// sleep. Run: build/bench/vantrel_action_bench
#include "LatencySupport.h"

#include "Actions/ActionExecutor.h"
#include "Actions/MidiSender.h"
#include "Actions/SenderClock.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Midi/MidiApiSelector.h"
#include "Platform/Midi/MidiPortName.h"
#include "Platform/Midi/RtMidiOutputSystem.h"
#include "Platform/Platform.h"
#include "Platform/X11/XTestInputPoster.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>

using namespace vantrel;
using namespace vantrel::bench;

namespace {

// Notes when the first message of an action has been handed to the system.
class StampingMidi final : public MidiOutputSystem {
public:
    explicit StampingMidi(MidiOutputSystem& inner) : inner_(inner) {}

    std::optional<Clock::time_point> first;

    MidiStatus createClient(const std::string& name) override { return inner_.createClient(name); }
    MidiStatus createOutputPort(const std::string& name) override { return inner_.createOutputPort(name); }
    MidiEndpointResult createVirtualDestination(const std::string& name, InputHandler onInput) override
    {
        return inner_.createVirtualDestination(name, std::move(onInput));
    }
    MidiEndpointResult createVirtualSource(const std::string& name) override { return inner_.createVirtualSource(name); }
    std::vector<MidiDestination> destinations() override { return inner_.destinations(); }
    MidiStatus send(std::uint32_t destination, std::span<const std::uint8_t> message) override
    {
        const MidiStatus status = inner_.send(destination, message);
        if (!first) first = Clock::now();
        return status;
    }
    MidiStatus publish(std::uint32_t source, std::span<const std::uint8_t> message) override
    {
        return inner_.publish(source, message);
    }
    void disposeEndpoint(std::uint32_t endpoint) override { inner_.disposeEndpoint(endpoint); }

private:
    MidiOutputSystem& inner_;
};

void runKey(benchmark::State& state, std::unique_ptr<InputEventPoster> backend)
{
    QuietConsole quiet;
    NoPauseClock clock;
    SenderClock::install(&clock);
    auto stamping = std::make_unique<StampingPoster>(std::move(backend));
    StampingPoster* poster = stamping.get();
    Platform::setInputPoster(std::move(stamping));
    const OutputType action = OutputType::Key{KeyCombo{105, 0}};  // F13: no application reacts to it
    Latencies latencies;
    for (auto _ : state) {
        poster->first.reset();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ActionExecutor::execute(action, {}, 0, std::nullopt));
        latencies.add(state, poster->first.value_or(start) - start);
    }
    latencies.report(state);
    Platform::setInputPoster(nullptr);
    SenderClock::install(nullptr);
}

void BM_KeyActionToMemoryBackend(benchmark::State& state)
{
    runKey(state, std::make_unique<MemoryInputPoster>());
}
BENCHMARK(BM_KeyActionToMemoryBackend)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_KeyActionToFirstXRequestFlushed(benchmark::State& state)
{
    const char* display = std::getenv("VANTREL_TEST_DISPLAY");
    if (!display) display = std::getenv("DISPLAY");
    auto poster = std::make_unique<XTestInputPoster>(display ? QString::fromLocal8Bit(display) : QString());
    if (!poster->isTrusted()) {
        state.SkipWithError("no X display with XTEST (set VANTREL_TEST_DISPLAY)");
        return;
    }
    runKey(state, std::move(poster));
}
BENCHMARK(BM_KeyActionToFirstXRequestFlushed)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The MIDI system the shared sender is made on, chosen in main: RtMidi when
// ALSA or a JACK server can be opened, else the in-memory system.
struct MidiUnderTest {
    std::unique_ptr<RtMidiIn> listener;
    std::unique_ptr<MidiOutputSystem> system;
    StampingMidi* stamping = nullptr;
    std::uint32_t target = 0;
    const char* label = "memory";
};

MidiUnderTest& midiUnderTest()
{
    static MidiUnderTest instance;
    return instance;
}

void setUpMidi()
{
    MidiUnderTest& midi = midiUnderTest();
    if (const auto api = MidiApiSelector::preferredApi()) {
        // A port that listens, and nothing more.
        midi.listener = std::make_unique<RtMidiIn>(*api, "VantrelBenchListener");
        midi.listener->setCallback([](double, std::vector<unsigned char>*, void*) {}, nullptr);
        midi.listener->openVirtualPort("Bench Listener");
        midi.system = std::make_unique<RtMidiOutputSystem>();
        midi.label = *api == RtMidi::UNIX_JACK ? "RtMidi on JACK" : "RtMidi on ALSA";
    } else {
        auto memory = std::make_unique<MemoryMidiOutputSystem>();
        memory->externalDestinations = {{42, "Synth"}};
        midi.system = std::move(memory);
        midi.target = 42;
    }
    auto stamping = std::make_unique<StampingMidi>(*midi.system);
    midi.stamping = stamping.get();
    Platform::setMidiOutput(std::move(stamping));
    QuietConsole quiet;
    for (const auto& entry : MidiSender::shared().getDestinationList())
        if (MidiPortName::portPart(entry.name) == "Bench Listener") midi.target = entry.id;
}

void BM_MidiActionToBytesHandedOver(benchmark::State& state)
{
    QuietConsole quiet;
    MidiUnderTest& midi = midiUnderTest();
    state.SetLabel(midi.label);
    if (midi.target == 0) {
        state.SkipWithError("the listening port is not listed");
        return;
    }
    auto* memory = dynamic_cast<MemoryMidiOutputSystem*>(midi.system.get());
    const OutputType action = OutputType::MidiCC{1, 7, std::nullopt};
    const std::vector<std::uint32_t> destinations{midi.target};
    Latencies latencies;
    for (auto _ : state) {
        midi.stamping->first.reset();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ActionExecutor::execute(action, destinations, 0, 700.0));
        latencies.add(state, midi.stamping->first.value_or(start) - start);
        if (memory) {
            memory->sent.clear();
            memory->published.clear();
        } else {
            // Unmeasured: leave the server's MIDI buffers room, as a player
            // would. Spinning, not sleeping, keeps the measurement off the
            // cost of a thread waking on a cold core.
            const auto resume = Clock::now() + std::chrono::microseconds(200);
            while (Clock::now() < resume) {
            }
        }
    }
    latencies.report(state);
}
BENCHMARK(BM_MidiActionToBytesHandedOver)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // The engine of the MIDI-in benchmark starts as the application does;
    // keep it away from the user's own files.
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toUtf8());
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    setUpMidi();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
