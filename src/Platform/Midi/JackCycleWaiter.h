#pragma once

#include <chrono>

struct _jack_client;

namespace vantrel {

// Waits for the JACK server to run whole process cycles. A new connection
// only carries data once the server has switched to the new graph at a cycle
// boundary; on a busy machine cycles run late, so wall-clock time is no
// measure of that.
class JackCycleWaiter {
public:
    JackCycleWaiter();
    ~JackCycleWaiter();
    JackCycleWaiter(const JackCycleWaiter&) = delete;
    JackCycleWaiter& operator=(const JackCycleWaiter&) = delete;

    // Returns once `cycles` cycles have started, or after `timeout`.
    void waitCycles(int cycles, std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

private:
    _jack_client* client_ = nullptr;
};

}  // namespace vantrel
