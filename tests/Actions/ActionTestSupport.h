#pragma once

#include "Actions/SenderClock.h"
#include "Platform/ConsoleLog.h"
#include "Platform/Memory/MemoryInputPoster.h"
#include "Platform/Memory/MemoryMidiOutputSystem.h"
#include "Platform/Memory/MemoryUrlOpener.h"
#include "Platform/Memory/MemoryWorkspace.h"
#include "Platform/Platform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace vantrel::test {

// Virtual time for the senders: sleeping moves the clock on at once.
class VirtualSenderClock final : public SenderClock {
public:
    TimePoint now() override { return now_; }
    void sleep(std::chrono::microseconds duration) override
    {
        sleeps.push_back(duration);
        now_ += duration;
    }
    void advance(std::chrono::microseconds duration) { now_ += duration; }
    std::chrono::nanoseconds sinceEpoch() const { return now_.time_since_epoch(); }

    std::vector<std::chrono::microseconds> sleeps;

private:
    TimePoint now_{std::chrono::hours(1)};
};

// Collects the console lines written while it lives.
class ConsoleCapture {
public:
    ConsoleCapture()
    {
        previous_ = ConsoleLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~ConsoleCapture() { ConsoleLog::setSink(previous_); }

    std::vector<std::string> lines;

private:
    ConsoleLog::Sink previous_;
};

// Fresh in-memory input, workspace and URL backends for each test, and the
// process's one virtual clock, moved a second on so no spacing carries over.
// MIDI stays on the default in-memory system that the shared sender was made on.
class ActionTest : public ::testing::Test {
protected:
    static VirtualSenderClock& clock()
    {
        static VirtualSenderClock instance;
        return instance;
    }
    static MemoryMidiOutputSystem& midi() { return static_cast<MemoryMidiOutputSystem&>(Platform::midiOutput()); }

    void SetUp() override
    {
        SenderClock::install(&clock());
        clock().advance(std::chrono::seconds(1));
        clock().sleeps.clear();

        auto poster = std::make_unique<MemoryInputPoster>();
        input = poster.get();
        input->clock = [] { return clock().sinceEpoch(); };
        Platform::setInputPoster(std::move(poster));
        auto desktop = std::make_unique<MemoryWorkspace>();
        workspace = desktop.get();
        Platform::setWorkspace(std::move(desktop));
        auto opener = std::make_unique<MemoryUrlOpener>();
        urls = opener.get();
        Platform::setUrlOpener(std::move(opener));

        midi().sent.clear();
        midi().published.clear();
        midi().sendStatus.clear();
    }
    void TearDown() override { SenderClock::install(nullptr); }

    MemoryInputPoster* input = nullptr;
    MemoryWorkspace* workspace = nullptr;
    MemoryUrlOpener* urls = nullptr;
    ConsoleCapture console;
};

}  // namespace vantrel::test
