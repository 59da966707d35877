#pragma once

// Helpers shared by the latency benchmarks: a sender clock that does not
// sleep, a poster that notes when the first event of an action was handed
// over, a MIDI input that notes when a packet arrived, and per-iteration
// latencies reported as median and 99th percentile.

#include "Actions/SenderClock.h"
#include "Platform/ConsoleLog.h"
#include "Platform/InputEventPoster.h"
#include "Platform/MidiInputSystem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

namespace vantrel::bench {

using Clock = std::chrono::steady_clock;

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

// Per-iteration latencies, reported as median and 99th percentile counters
// (the targets are stated that way; the mean hides both).
class Latencies {
public:
    void add(benchmark::State& state, Clock::duration latency)
    {
        const double seconds = std::chrono::duration<double>(latency).count();
        state.SetIterationTime(seconds);
        samples_.push_back(seconds * 1e6);
    }
    void report(benchmark::State& state)
    {
        if (samples_.empty()) return;
        std::sort(samples_.begin(), samples_.end());
        state.counters["median_us"] = samples_[samples_.size() / 2];
        state.counters["p99_us"] = samples_[samples_.size() * 99 / 100];
    }

private:
    std::vector<double> samples_;
};

// Notes when the MIDI thread handed over the last packet.
class StampingMidiInput final : public MidiInputSystem {
public:
    explicit StampingMidiInput(MidiInputSystem& inner) : inner_(inner) {}
    std::atomic<Clock::rep> arrived{0};

    MidiStatus createClient(const std::string& name) override { return inner_.createClient(name); }
    MidiStatus createInputPort(const std::string& name, PacketHandler handler) override
    {
        return inner_.createInputPort(name, [this, handler = std::move(handler)](std::int32_t id, std::vector<std::uint8_t> p) {
            arrived = Clock::now().time_since_epoch().count();
            handler(id, std::move(p));
        });
    }
    std::vector<MidiSource> sources() override { return inner_.sources(); }
    MidiStatus connect(std::uint32_t endpoint, std::int32_t sourceID) override { return inner_.connect(endpoint, sourceID); }
    void disconnect(std::uint32_t endpoint) override { inner_.disconnect(endpoint); }

private:
    MidiInputSystem& inner_;
};

struct QuietConsole {
    QuietConsole() { ConsoleLog::setSink([](const std::string&) {}); }
    ~QuietConsole() { ConsoleLog::setSink({}); }
};

}  // namespace vantrel::bench
