#pragma once

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace vantrel::test {

// How long a test waits for something from outside its own code (the X
// server, the JACK server, Qt's timers and animations, a local server)
// before it gives up. A test that gets what it waits for goes on at once:
// the deadline only ends waits for what never comes, never measures, and on
// a loaded machine (CI with two cores, several builds at once) an event can
// take seconds.
inline constexpr std::chrono::milliseconds eventDeadline{30'000};
inline constexpr int eventDeadlineMilliseconds = static_cast<int>(eventDeadline.count());

// Runs the event loop until `done` holds or `limit` has passed; returns
// whether it holds.
template <class Predicate>
bool waitFor(Predicate done, std::chrono::milliseconds limit = eventDeadline)
{
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace vantrel::test
