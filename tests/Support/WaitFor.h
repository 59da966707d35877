#pragma once

#include <QCoreApplication>

#include <chrono>
#include <thread>

namespace vantrel::test {

// Runs the event loop until `done` holds or `limit` has passed; the limit is
// a deadline for a fault, never a measure: a busy machine may be slow.
template <class Predicate>
bool waitFor(Predicate done, std::chrono::milliseconds limit = std::chrono::seconds(5))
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
