// From ActionExecutor::execute to the first thing handed to the platform:
// the MIDI bytes given to the MIDI system, and the first X request flushed
// for a key. The senders' fixed pauses are skipped by a clock that does not
// sleep. Run: build/bench/vantrel_action_bench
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

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <thread>

using namespace vantrel;
using Clock = std::chrono::steady_clock;

namespace {

// Pauses cost nothing; time still moves on so the spacing is satisfied.
class NoPauseClock final : public SenderClock {
public:
    TimePoint now() override { return now_; }
    void sleep(std::chrono::microseconds duration) override { now_ += duration; }

private:
    TimePoint now_{std::chrono::hours(1)};
};

// Notes when the first event of an action has been handed over (for the
// X11 backend: the request is flushed when postKey returns).
class StampingPoster final : public InputEventPoster {
public:
    explicit StampingPoster(std::unique_ptr<InputEventPoster> inner) : inner_(std::move(inner)) {}

    std::optional<Clock::time_point> first;

    bool isTrusted() override { return inner_->isTrusted(); }
    bool eventSourceAvailable() override { return inner_->eventSourceAvailable(); }
    bool postKey(const KeyEvent& event) override { return stamp(inner_->postKey(event)); }
    bool postCharacter(const QString& character) override { return stamp(inner_->postCharacter(character)); }
    bool postMouseButton(const MouseButtonEvent& event) override { return stamp(inner_->postMouseButton(event)); }
    bool postMouseMove(Point position) override { return stamp(inner_->postMouseMove(position)); }
    Point pointerLocation() override { return inner_->pointerLocation(); }
    std::optional<double> mainScreenHeight() override { return inner_->mainScreenHeight(); }

private:
    bool stamp(bool posted)
    {
        if (!first) first = Clock::now();
        return posted;
    }
    std::unique_ptr<InputEventPoster> inner_;
};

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

struct QuietConsole {
    QuietConsole() { ConsoleLog::setSink([](const std::string&) {}); }
    ~QuietConsole() { ConsoleLog::setSink({}); }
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
    for (auto _ : state) {
        poster->first.reset();
        const auto start = Clock::now();
        benchmark::DoNotOptimize(ActionExecutor::execute(action, {}, 0, std::nullopt));
        state.SetIterationTime(std::chrono::duration<double>(poster->first.value_or(start) - start).count());
    }
    Platform::setInputPoster(nullptr);
    SenderClock::install(nullptr);
}

void runMidi(benchmark::State& state, MidiOutputSystem& backend, const std::vector<std::uint32_t>& destinations)
{
    QuietConsole quiet;
    StampingMidi stamping(backend);
    MidiSender sender(stamping);
    sender.setSelectedDestinations({destinations.begin(), destinations.end()});
    // The executor talks to the shared sender; this one shows the same path
    // (selection, value rules, sending) on the backend under measurement.
    const OutputType::MidiCC action{1, 7, std::nullopt};
    std::uint8_t value = 0;
    for (auto _ : state) {
        stamping.first.reset();
        const auto start = Clock::now();
        sender.setSelectedDestinations({destinations.begin(), destinations.end()});
        sender.sendCC(action.channel, action.ccNumber, value++ & 0x7F);
        state.SetIterationTime(std::chrono::duration<double>(stamping.first.value_or(start) - start).count());
        // Unmeasured: leave the server's MIDI buffers room, as a player would.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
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

void BM_MidiActionThroughExecutorToMemoryBackend(benchmark::State& state)
{
    QuietConsole quiet;
    auto& midi = static_cast<MemoryMidiOutputSystem&>(Platform::midiOutput());
    midi.externalDestinations = {{42, "Synth"}};
    MidiSender::shared().refreshDestinations();
    const OutputType action = OutputType::MidiCC{1, 7, std::nullopt};
    const std::vector<std::uint32_t> destinations{42};
    for (auto _ : state) {
        benchmark::DoNotOptimize(ActionExecutor::execute(action, destinations, 0, 700.0));
        if (midi.sent.size() > 4096) midi.sent.clear();
        if (midi.published.size() > 4096) midi.published.clear();
    }
}
BENCHMARK(BM_MidiActionThroughExecutorToMemoryBackend)->Unit(benchmark::kMicrosecond);

void BM_MidiCCHandedToRtMidi(benchmark::State& state)
{
    const auto api = MidiApiSelector::preferredApi();
    if (!api) {
        state.SkipWithError("no MIDI system (start jackd -d dummy)");
        return;
    }
    RtMidiIn listener(*api, "VantrelBenchListener");
    listener.setCallback([](double, std::vector<unsigned char>*, void*) {}, nullptr);
    listener.openVirtualPort("Bench Listener");

    RtMidiOutputSystem backend;
    std::uint32_t target = 0;
    backend.createClient("VantrelOutput");
    for (const MidiDestination& destination : backend.destinations())
        if (destination.name && MidiPortName::portPart(*destination.name) == "Bench Listener") target = destination.id;
    if (target == 0) {
        state.SkipWithError("the listening port is not listed");
        return;
    }
    runMidi(state, backend, {target});
}
BENCHMARK(BM_MidiCCHandedToRtMidi)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
