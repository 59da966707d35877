#pragma once

#include "Support/WaitFor.h"

#include <chrono>

namespace vantrel::test {

// Waits until a message played into a freshly made connection comes through.
// A busy machine may take a while to route a new connection, and a message
// sent before the server has wired it is dropped, so `play` is repeated
// every quarter second until `arrived` holds. A probe still on its way is
// then let through, so the first message a case counts is its own.
template <class Play, class Arrived>
bool waitForMidiRoute(Play play, Arrived arrived)
{
    auto lastProbe = std::chrono::steady_clock::time_point{};
    const bool opened = waitFor(
        [&] {
            if (arrived()) return true;
            const auto now = std::chrono::steady_clock::now();
            if (now - lastProbe > std::chrono::milliseconds(250)) {
                play();
                lastProbe = now;
            }
            return false;
        },
        std::chrono::seconds(30));
    waitFor([] { return false; }, std::chrono::milliseconds(300));
    return opened;
}

}  // namespace vantrel::test
