#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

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

    // Returns whether the port named `port` ("client:port") has come to be
    // connected, in the graph the server runs, to a port whose full name
    // `other` accepts, before `timeout`. A connection carries data only from
    // then on; what is sent before is lost.
    bool waitForConnection(const std::string& port, const std::function<bool(const std::string&)>& other,
                           std::chrono::milliseconds timeout = std::chrono::milliseconds(500));
    // The same, looked at once.
    bool isConnected(const std::string& port, const std::function<bool(const std::string&)>& other);

    // Returns once every client has taken in the connection changes made so
    // far: the server switches graphs within the next cycles, and a request
    // answered after them is answered once the server has heard back from
    // every client. After a switch each client recomputes its ports'
    // latencies on its own thread, walking its list of ports unguarded, and
    // a port of it closed meanwhile can crash the process. A client that can
    // be deactivated first is safe (see RtMidiJack.h); RtMidi's outputs
    // cannot, and waiting for this before closing one leaves only the
    // change the close itself makes.
    void settle(std::chrono::milliseconds timeout = std::chrono::milliseconds(500));

    // Settles through `waiter`, opened on first use, when `jack` holds; the
    // other MIDI systems need no wait.
    static void settleBeforeClosing(std::unique_ptr<JackCycleWaiter>& waiter, bool jack);

private:
    _jack_client* client_ = nullptr;
};

}  // namespace vantrel
